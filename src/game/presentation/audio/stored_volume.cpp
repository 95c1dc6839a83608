/*
 * Turns the stored volume settings into factors from 0 to 1.
 */
#include "game/presentation/audio/stored_volume.h"

#include "game/foundation/config/game_data.h"
#include "game/foundation/start_up/launch.h"

namespace game {

float StoredVolume(keys_Playerprefs key) {
    // Dividing by a float keeps the fraction: half of kFullVolume gives 0.5.
    return GameData::StoredInRange(PrefsKey(key), kFullVolume, 0, kFullVolume) / float{kFullVolume};
}

float MusicVolume() {
    const float setting = StoredVolume(keys_Playerprefs::key_Music);
    if (!launch::classic) return setting;
    // Both levels count in a classic launch: 0.5 of each gives 0.25.
    return setting * GameData::StoredInRange(kClassicMusicKey, 1.0f, 0.0f, 1.0f);
}

}  // namespace game
