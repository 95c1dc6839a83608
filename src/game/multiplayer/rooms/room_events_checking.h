#pragma once

#include "game/prelude.h"
#include "platform/rooms/room_behaviour.h"

namespace game {

/// For developers: writes a line to the log for each thing that the room service reports.
class RoomEventLog : public platform::RoomBehaviour {
public:
    void OnRoomServiceConnected() override { Note("OnRoomServiceConnected"); }
    void OnLobbyJoined() override { Note("OnLobbyJoined"); }
    void OnLobbyLeft() override { Note("OnLobbyLeft"); }
    void OnRoomJoined() override { Note("OnRoomJoined"); }
    void OnJoinFailed(platform::JoinError error, const std::string& message) override;
    void OnRoomLeft() override { Note("OnRoomLeft"); }
    void OnPlayerLeft(const platform::RoomPlayer&) override { Note("OnPlayerLeft"); }
    void OnDisconnected(platform::DisconnectCause cause) override;

private:
    static void Note(std::string_view callback);

    REFLECT(RoomEventLog);
};

/// The log, kept across scenes and for long in the background.
class RoomEventsChecking : public RoomEventLog {
    void Start() override;

    REFLECT(RoomEventsChecking);
};

}  // namespace game
