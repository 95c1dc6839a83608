/*
 * Keeps one scene object for each room player with voice, using a player property as the
 * announcement. Creating one's own object writes the current room's name into that property;
 * listing compares every player's value with that name and finds or makes an object for each
 * match.
 */
#include "platform/rooms/voice.h"

#include "platform/rooms/room_client.h"

namespace platform {
namespace {

using engine::Ref;

/// A player property. It holds the room's name, because properties travel on to the next room.
constexpr const char* kVoiceRoomKey = "VOICE_ROOM";

// Searches the scene before creating, so repeated calls for one number share an object and its
// volume.
Ref<VoiceObject> ObjectOf(int playerNumber) {
    for (const Ref<VoiceObject>& voice : engine::FindAllByType<VoiceObject>()) {
        if (voice->playerNumber == playerNumber) return voice;
    }
    const Ref<engine::Node> node = engine::Node::Create("Voice");
    node->tag = VoiceObject::kTag;
    const Ref<VoiceObject> voice = node->Add<VoiceObject>();
    voice->playerNumber = playerNumber;
    return voice;
}

}  // namespace

REGISTER(VoiceRecorder);
REGISTER(VoiceObject);

Ref<VoiceObject> VoiceObject::CreateOwn() {
    RoomClient& rooms = RoomClient::Instance();
    if (!rooms.InRoom()) return nullptr;
    rooms.SetLocalPlayerProperties({{kVoiceRoomKey, rooms.CurrentRoom()->name}});
    return ObjectOf(rooms.LocalPlayer().number);
}

std::vector<Ref<VoiceObject>> VoiceObject::FindAll() {
    const RoomClient& rooms = RoomClient::Instance();
    std::vector<Ref<VoiceObject>> voices;
    for (const RoomPlayer& player : rooms.Players()) {
        // A value brought from an earlier room fails this comparison.
        if (PropertyOr<std::string>(player.properties, kVoiceRoomKey) ==
            rooms.CurrentRoom()->name) {
            voices.push_back(ObjectOf(player.number));
        }
    }
    return voices;
}

bool VoiceObject::IsMine() const {
    return playerNumber == RoomClient::Instance().LocalPlayer().number;
}

}  // namespace platform
