/*
 * Writes room service callbacks to the log through Note, adding the message or cause to failures.
 * A subclass that overrides a logged callback must call the base version to keep its line.
 */
#include "game/multiplayer/rooms/room_events_checking.h"

#include "engine/core/log.h"
#include "engine/scene/objects.h"

namespace game {

constexpr float kCheckKeepAliveSeconds = 100;

REGISTER(RoomEventsChecking);

void RoomEventLog::Note(std::string_view callback) {
    log::Info("Room service: {}", callback);
}

void RoomEventLog::OnJoinFailed(platform::JoinError, const std::string& message) {
    Note("OnJoinFailed: " + message);
}

void RoomEventLog::OnDisconnected(platform::DisconnectCause cause) {
    Note("OnDisconnected: " + enums::Name(cause));
}

void RoomEventsChecking::Start() {
    KeepAcrossScenes(this);
    Rooms().SetKeepAliveInBackground(kCheckKeepAliveSeconds);
}

}  // namespace game
