#include "game/session/auth/no_internet_popup.h"

#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr std::string_view kScenesThatCanReload[] = {"AuthenticationScene", "MainScene_NFTMode",
                                                     "NFT_TournamentScene", "WorldCup"};

std::string SceneToGoOnWith() {
    const std::string current = scenes::Current();
    if (std::ranges::count(kScenesThatCanReload, current) > 0) return current;
    return current == "SceneLoadingMatch" ? "NFT_TournamentScene" : "MainScene_NFTMode";
}

}  // namespace

REGISTER(NoInternetPopup);

void NoInternetPopup::ShowPopup() {
    const bool worldCup =
        worldCupPopup && DataBankManager::Instance()->GetCurrentGameMode() == GameMode::WorldCup;
    if (worldCupPopup) worldCupPopup->SetActive(worldCup);
    normalPopup->SetActive(!worldCup);
    SetActive(true);
}

void NoInternetPopup::Close() {
    SetActive(false);
    ServerManager& server = *ServerManager::Instance;
    if (!server.Check_IsInternetAvailable()) return;
    OnInternetPromptDismiss.Raise();
    // The request that was broken off left these on, and they outlive the scene.
    server.ShowStumpLoadingPanel(false);
    server.CloseSceneLoadingPanel();
    server.LoadSceneAsyncCaller(SceneToGoOnWith());
}

}  // namespace game
