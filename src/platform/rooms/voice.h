#pragma once

#include "engine/scene/behaviour.h"

/// The switches and objects of voice chat in a room. The room service carries no sound, so they
/// only keep their state.
namespace platform {

class VoiceRecorder : public engine::Behaviour {
public:
    bool recording = false;
    bool transmitting = false;

    REFLECT(VoiceRecorder, recording, transmitting);
};

/// Stands for one player's voice, on a node at the origin that carries kTag.
class VoiceObject : public engine::Behaviour {
public:
    static constexpr std::string_view kTag = "VoiceChat";

    /// Creates the local player's object, and tells the room. Unset outside a room.
    static engine::Ref<VoiceObject> CreateOwn();

    /// One for each player of the room who has created one.
    static std::vector<engine::Ref<VoiceObject>> FindAll();

    bool IsMine() const;

    int playerNumber = 0;
    float volume = 1;

    REFLECT(VoiceObject, playerNumber, volume);
};

}  // namespace platform
