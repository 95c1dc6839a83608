/*
 * Starts the room's voice from the two stored switches, then works the recorder for what the user
 * sends and the volume of the other voices for what he hears.
 */
#include "game/multiplayer/rooms/voice_chat_manager.h"

#include <algorithm>

#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::VoiceObject;

REGISTER(VoiceChatManager);

void VoiceChatManager::Initialize(bool applySwitches) {
    _voiceObjects = VoiceObject::FindAll();
    _recorder->recording = true;
    const auto isMine = [](const Ref<VoiceObject>& voice) { return voice->IsMine(); };
    if (std::ranges::none_of(_voiceObjects, isMine)) VoiceObject::CreateOwn();

    // A switch that was never stored reads as 1, so it counts as on; without applySwitches the
    // store is not read at all.
    const auto isOn = [&](keys_Playerprefs key) {
        return applySwitches && platform::Prefs::GetInt(PrefsKey(key), 1) == 1;
    };
    Transmit(isOn(keys_Playerprefs::VoiceChatTransmitEnabled));
    Hear(isOn(keys_Playerprefs::VoiceChatAudioEnabled));
}

void VoiceChatManager::Hear(bool hear) {
    for (const Ref<VoiceObject>& voice : _voiceObjects) {
        if (voice && !voice->IsMine()) voice->volume = hear ? 1 : 0;
    }
}

}  // namespace game
