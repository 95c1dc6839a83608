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
/// Where the single-player game keeps its own Music slider, 0 to 1 (the default).
inline constexpr auto kClassicMusicKey = "PREFS_BGM_VOL";

/// The menus' music: the player's setting and, in a run of the single-player game, whose settings
/// have a Music slider of their own, that slider too. The tune plays on from the sign-in into its
/// screens, so that slider must quiet it there.
float MusicVolume();

}  // namespace game
