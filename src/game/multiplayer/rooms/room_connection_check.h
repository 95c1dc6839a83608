#pragma once

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/multiplayer/rooms/room_events_checking.h"

namespace game {

/// For developers: meets another signed-in client in a named room and sends it an event.
class RoomConnectionCheck : public RoomEventLog {
public:
    void Connect() { Rooms().Connect(); }
    void Join();
    /// Under a random number.
    void Create();
    void Send();

    void OnPlayerEntered(const platform::RoomPlayer& player) override;
    void OnRoomJoined() override;
    void OnRoomEvent(int code, const platform::RoomValue& payload) override;

private:
    void OnBothPresent();

    Ref<ui::TextField> roomId;
    Ref<ui::Label> outPut;
    int eventCode = 49;
    /// Loaded once both are in the room.
    std::string nextScene;

    REFLECT(RoomConnectionCheck, roomId, outPut, eventCode, nextScene, Connect, Join, Create, Send);
};

}  // namespace game
