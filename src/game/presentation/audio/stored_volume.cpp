#include "game/presentation/audio/stored_volume.h"

#include "game/foundation/config/game_data.h"

namespace game {

float StoredVolume(keys_Playerprefs key) {
    return GameData::StoredInRange(PrefsKey(key), kFullVolume, 0, kFullVolume) / float{kFullVolume};
}

}  // namespace game
