#pragma once

#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

/// The stored notes by which one scene asks the next for a panel.
class LobbyRequest {
public:
    static bool IsSet(keys_Playerprefs key) { return platform::Prefs::GetInt(PrefsKey(key)) == 1; }
    static void Set(keys_Playerprefs key, bool value = true) {
        platform::Prefs::SetInt(PrefsKey(key), value);
    }

    static void ClearAll() {
        Set(keys_Playerprefs::Key_CanLoadCardScreen, false);
        Set(keys_Playerprefs::key_CanLoadWinning, false);
        Set(keys_Playerprefs::key_canLoadLeaderboard, false);
    }

    /// Reads it and clears it.
    static bool Take(keys_Playerprefs key) {
        if (!IsSet(key)) return false;
        Set(key, false);
        return true;
    }
};

}  // namespace game
