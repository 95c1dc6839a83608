#pragma once

#include "game/session/records/keys_playerprefs.h"

namespace game {

/// How a volume setting is stored: 0 (off) to this (full, the default).
inline constexpr int kFullVolume = 100;

/// One of the player's volume settings, 0 (off) to 1 (the default).
float StoredVolume(keys_Playerprefs key);

inline float EffectsVolume() {
    return StoredVolume(keys_Playerprefs::key_SFX);
}
inline float MusicVolume() {
    return StoredVolume(keys_Playerprefs::key_Music);
}

}  // namespace game
