#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/rooms/voice.h"

namespace game {

/// The voice chat of a private room. It keeps the two switches, though the room service carries no
/// sound.
class VoiceChatManager : public Behaviour {
public:
    static constexpr bool kIsAvailable = false;

    static inline Ref<VoiceChatManager> _instance;

    /// Gives the user a voice in the room. Without the stored switches, both are off.
    void Initialize(bool applySwitches);
    void Transmit(bool transmit) { _recorder->transmitting = transmit; }
    void Hear(bool hear);

private:
    void Awake() override { _instance = this; }

    Ref<platform::VoiceRecorder> _recorder;
    std::vector<Ref<platform::VoiceObject>> _voiceObjects;

    REFLECT(VoiceChatManager, _recorder);
};

}  // namespace game
