#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class CreationPanel;

/// The 1-vs-1 scene: shows one of its panels at a time.
class OneVsOneLobbyManager : public Behaviour {
public:
    void ShowSelectionPanel() { Show(selectionPanel); }
    void ShowLobbyPanel() { Show(lobbyPanel); }
    void ShowCreationPanel();
    void ShowJoinPanel() { Show(joinPanel); }
    void ShowRoomListPanel() { Show(roomListPanel); }
    void ShowPublicLobbyPanel() { Show(publicLobbyPanel); }
    void ShowMatchMakingPanel();
    /// To the list of battles, and from there home.
    void GoBack();

private:
    void Start() override;
    void Show(const Ref<Node>& shown);

    Ref<Node> selectionPanel, lobbyPanel, joinPanel, roomListPanel, publicLobbyPanel;
    Ref<CreationPanel> creationPanel;

    REFLECT(OneVsOneLobbyManager, selectionPanel, lobbyPanel, joinPanel, roomListPanel,
            publicLobbyPanel, creationPanel, ShowSelectionPanel, ShowLobbyPanel, ShowCreationPanel,
            ShowJoinPanel, ShowRoomListPanel, ShowPublicLobbyPanel, GoBack);
};

}  // namespace game
