#pragma once

#include <string>
#include <vector>

namespace game {

/// The tournaments of the game of old that the player has unlocked: a stored list with a slot to
/// each tournament, filled in the order of unlocking, and a text of them beside it.
class TournamentUnlocks {
public:
    static constexpr auto kMirrorKey = "S_UNLOCKED_FORMAT_IDS";

    /// What a tap on a tournament that is not yet unlocked does.
    enum class Rule { Coins, Level, ComingSoon };

    static Rule RuleOf(int formatId);
    /// The level that a `Rule::Level` tournament asks for.
    static int LevelNeeded(int formatId);
    /// Coins; nothing for the Gorsewick league.
    static int Price(int formatId);
    static std::string DisplayName(int formatId);

    static bool IsUnlocked(int formatId);
    /// The stored list; a missing one has a slot to each tournament, all empty.
    static std::vector<std::string> Slots();
    /// Writes the id into the first empty slot, or a new one when none is empty, and stores the
    /// list, its text and the tournament's own flag.
    static void Unlock(int formatId);
    /// "S_PREFS_..._UNLOCKED", or empty for a format without one.
    static std::string FlagKey(int formatId);

    static std::string UnlockMessage(int formatId);
    static std::string NotEnoughMessage(int formatId);
    static std::string LevelMessage(int formatId);
};

}  // namespace game
