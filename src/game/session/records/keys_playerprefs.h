#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// The stored settings of the game, all whole numbers. A member's name is its key, so none may be
/// renamed.
enum class keys_Playerprefs {
    key_Music,                ///< Volume, 0 to 100 (default).
    key_SFX,                  ///< Volume, 0 to 100 (default).
    Key_Vibration,            ///< 1 (default) is on.
    Key_ControlLayout,        ///< 1 (default) for the right hand, 0 for the left.
    key_CanLoadWinning,       ///< 1: the tournament scene opens on the winnings.
    key_canLoadLeaderboard,   ///< 1: the tournament scene opens on the leaderboard.
    key_NeedToAcceptPolices,  ///< 1 once the terms have been accepted.
    Key_CanLoadCardScreen,    ///< 1: the home scene opens on the cards.
    key_CurrentMatchScore,
    key_VFX,
    key_CommentaryType,  ///< The language's index.
    Key_Commentary,      ///< Volume, 0 to 100 (default).
    VoiceChatTransmitEnabled,
    VoiceChatAudioEnabled,
    ShouldRefreshCoinsApi,
};

/// `Prefs::GetInt(PrefsKey(keys_Playerprefs::key_Music), 100)`.
inline std::string PrefsKey(keys_Playerprefs key) {
    return enums::Name(key);
}

}  // namespace game
