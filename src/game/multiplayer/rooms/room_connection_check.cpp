/*
 * Joins or creates a hidden room by the typed name, then exchanges test events, showing progress
 * in one label. Both clients reach OnBothPresent, by different callbacks.
 */
#include "game/multiplayer/rooms/room_connection_check.h"

#include "engine/core/random.h"

namespace game {

REGISTER(RoomConnectionCheck);

void RoomConnectionCheck::Join() {
    Rooms().JoinOrCreateRoom(roomId->Text(), {.isVisible = false});
}

void RoomConnectionCheck::Create() {
    roomId->SetText(std::to_string(Random().Range(123, 999)));
    Join();
}

void RoomConnectionCheck::Send() {
    // Not the device id, which would let the other player sign in as this guest.
    Rooms().RaiseEvent(eventCode, " Event Send by >> " + Rooms().LocalPlayer().userId);
}

void RoomConnectionCheck::OnPlayerEntered(const platform::RoomPlayer&) {
    OnBothPresent();
}

// The newcomer finds the other player already counted here, while the one who waited learns of the
// arrival through OnPlayerEntered. The base call keeps the log line.
void RoomConnectionCheck::OnRoomJoined() {
    RoomEventLog::OnRoomJoined();
    if (Rooms().PlayerCount() > 1) OnBothPresent();
}

void RoomConnectionCheck::OnBothPresent() {
    outPut->SetText(Rooms().IsMaster() ? "On Player entered>> in master!!!"
                                       : "On Player entered>> in client!!!");
    if (!nextScene.empty()) Rooms().LoadScene(nextScene);
}

// Other codes are ignored, so both clients need the same eventCode.
void RoomConnectionCheck::OnRoomEvent(int code, const platform::RoomValue& payload) {
    if (code != eventCode) return;
    outPut->SetText("Received event from other player!!! >>> " + protocol::ToString(payload));
}

}  // namespace game
