/*
 * Switches between the panels of the lobby scene and loads the scene that follows. Start sets the
 * game mode and picks the first panel, and later switches go through Show as well, which turns all
 * the panels off before it turns one on.
 */
#include "game/multiplayer/lobby/one_vs_one_lobby_manager.h"

#include "game/foundation/config/scene_names.h"
#include "game/multiplayer/lobby/creation_panel.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/dynamic_link_initializer.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(OneVsOneLobbyManager);

void OneVsOneLobbyManager::Start() {
    ServerManager::Instance->CloseSceneLoadingPanelSimulation();
    DataBankManager::Instance()->SetGameMode(GameMode::OneVsOne);
    const Ref<DynamicLinkInitializer> links = DynamicLinkInitializer::Instance;
    // The link is only looked at here. JoinPanel reads and resets it when it is enabled, so it
    // must not be reset before that.
    links && links->isDynamicLinkEnabled ? ShowJoinPanel() : ShowPublicLobbyPanel();
}

void OneVsOneLobbyManager::Show(const Ref<Node>& shown) {
    for (const Ref<Node>& panel : {selectionPanel, lobbyPanel, creationPanel->node, joinPanel,
                                   roomListPanel, publicLobbyPanel})
        panel->SetActive(false);
    shown->SetActive(true);
}

void OneVsOneLobbyManager::ShowCreationPanel() {
    Show(creationPanel->node);
    // Comes after Show, so that the panel is set up once its node has been activated.
    creationPanel->Initialize();
}

void OneVsOneLobbyManager::ShowMatchMakingPanel() {
    ServerManager::Instance->LoadSceneAsyncCaller(scene_names::kMatchmaking, true);
}

void OneVsOneLobbyManager::GoBack() {
    if (!publicLobbyPanel->ActiveSelf()) return ShowPublicLobbyPanel();
    ServerManager::Instance->LoadSceneAsyncCaller(scene_names::kHome);
}

}  // namespace game
