#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"
#include "platform/rooms/room_behaviour.h"

namespace game {

/// The opening of a match on the single-player game's road ("SceneLoadingVersus"): the player's
/// side against the computer's, named as the squads had them, while the match is set up. There is
/// no one to search for: it takes a room of its own, asks the server for a match against the
/// computer's side under that side's name, and goes on into the match.
class RoadOpening : public platform::RoomBehaviour {
public:
    static constexpr auto kCannotStart =
        "THE MATCH CAN'T BE STARTED JUST NOW. PLEASE TRY AGAIN IN A MOMENT.";
    /// How long the two sides stand once the match is ready.
    static constexpr float kSidesShownSeconds = 2.5f;

    void OnRoomServiceConnected() override;
    void OnLobbyJoined() override;
    void OnRoomJoined() override;
    void OnJoinFailed(platform::JoinError error, const std::string& message) override;
    void OnDisconnected(platform::DisconnectCause cause) override;

    Ref<ui::Label> userName, computerName;
    Ref<ui::Image> userFlag, computerFlag;

private:
    void Start() override;
    void ShowSides();
    void AskForTicket();
    Routine GoIntoMatch();
    /// The notice, whose OK ends the road at its home.
    void Fail();

    /// Once the match is on its way, or has failed, nothing else may start it.
    bool isOver = false;

    REFLECT(RoadOpening, userName, computerName, userFlag, computerFlag);
};

}  // namespace game
