#include "game/presentation/audio/stored_volume.h"

#include "platform/storage/prefs.h"

namespace game {

float StoredVolume(keys_Playerprefs key) {
    constexpr int kFull = 100;
    return platform::Prefs::GetInt(PrefsKey(key), kFull) / float{kFull};
}

}  // namespace game
