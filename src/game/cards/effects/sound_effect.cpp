#include "game/cards/effects/sound_effect.h"

#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

float EffectsVolume() {
    constexpr int kFull = 100;
    return platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::key_SFX), kFull) / float{kFull};
}

void PlayEffect(const Ref<AudioSource>& source) {
    source->PlayOneShot(source->Clip(), EffectsVolume());
}

}  // namespace game
