#include "game/multiplayer/rooms/room_keys.h"

#include "engine/core/log.h"
#include "platform/rooms/room_client.h"

namespace game::room_keys {

std::string TextOf(const protocol::RoomProperties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? "" : protocol::ToString(found->second);
}

bool Write(const protocol::RoomProperties& changes) {
    platform::RoomClient& rooms = platform::RoomClient::Instance();
    if (!rooms.CurrentRoom()) return false;
    // The echo of the whole table brings back whatever the opponent wrote before it was awaited.
    protocol::RoomProperties table = rooms.CurrentRoom()->properties;
    protocol::MergeProperties(table, changes);
    return rooms.SetRoomProperties(table);
}

void LogChanges(protocol::RoomProperties written) {
    written.erase(kGameKey);
    engine::log::Info("Room properties: {}", protocol::ToString(written));
}

}  // namespace game::room_keys
