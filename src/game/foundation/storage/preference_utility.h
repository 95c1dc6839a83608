#pragma once

#include <span>
#include <string>

namespace game {

/// The local progress of the single-player modes, kept in the stored settings.
class PreferenceUtility {
public:
    static constexpr auto kStadiumUnlocksKey = "PREFS_STADIUMS_UNLOCKSTATUS";
    static constexpr auto kTournamentUnlocksKey = "PREFS_TOURNAMENTS_UNLOCKSTATUS";

    /// Deletes every stored setting and all local progress.
    static void ResetAllPrefs();
    static void ResetAllPrefsOnLoginAfterGuest() { ResetAllPrefs(); }
    /// Forgets the saved match, the career and every league.
    static void ClearAllXMLStates();

    static void ResetAllStadiums();
    static void ResetAllTournaments();
    static void UnlockAllStadiums();
    /// These take over the server's lists; ids that do not fit are ignored.
    static void SetUnlockStadiumsToLocalPrefs();
    static void SetUnlockedTournamentsToLocalPrefs();
    /// Each id followed by ";".
    static std::string GetUnlockedStadiumIdsInServerFormat();
    static std::string GetUnlockedTournamentIdsInServerFormat();
    /// The ids that are not empty, each followed by ";": the text that the server, the stadiums'
    /// mirror and the balance file keep of a list.
    static std::string InServerFormat(std::span<const std::string> ids);

    static int GetCurrentCoins();
    static void AddCoins(int coins);
    static void DeductCoins(int coins) { AddCoins(-coins); }
    static void SetCurrentXPLevel();
    static void AddXPs(int xps);
    static void DeductXPs(int xps) { AddXPs(-xps); }
    static int GetCurXPLevel();
    /// Every experience point earned, of which each `GameData::LEVEL_UP_POINTS` make a level.
    static int GetTotalXPs();
    /// The points earned since the level was reached, 0 to `GameData::LEVEL_UP_POINTS` - 1.
    static int GetXPsIntoLevel();
    /// The level of the classic game, which its challenges' experience raises and its locked
    /// modes ask for, named as every classic screen names it: "CLASSIC LEVEL 1".
    static std::string ClassicLevelName();
    /// Its progress to the next: "20/350 XP".
    static std::string ClassicLevelProgress();

    static int GetTotalMatchesPlayed();
    static int GetTotalMatchesWon();
    static int GetTotalMatchesLost();
    static int GetTotalMatchesTied();
    static int GetTotalTournamentsWon();
    static int GetTotalFours();
    static int GetTotalSixes();
    static int GetTotalCenturies();
    static int GetTotalDoubleCenturies();
    static void IncrementRewardVideoCount();
    static void IncrementInterstiialAdCount();
    /// The single-player modes have no store to open.
    static void OpenStore() {}
};

}  // namespace game
