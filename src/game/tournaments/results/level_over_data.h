#pragma once

#include <string>

namespace game {

/// The free side's part of a result; filled in a stadium match only.
struct NVRD_ResultData {
    int coinsEarned = 0;
    bool didWeGotKitbag = false;
    int kitbagType = 0;  ///< From 0.
    int nonvrdMmr = 0;
};

/// What the online match hands to the result screens.
struct LevelOverData {
    bool _isWon = false;
    std::string playerName, opponentName;
    int profileIndex_Player = 0, profileIndex_opponent = 0;
    int totalRun_Player = 0;
    int avg_score = 0;  ///< Stands for the runs under the rain rule.
    int dlVictory = 0;  ///< Points for a win under the rain rule.
    std::string totalRun_Opponent;
    int xpEarned = 0;
    int currentMMR = 0, winMMR = 0, loseMMR = 0;
    int matchLimit = 0;  ///< 1 if the pot allows only `matchLimitCount` matches.
    int matchLimitCount = 0, totalMatchConnected = 0;
    int total_1s_Value = 0;
    int total_4s_hit = 0, total_6s_hit = 0, total_Wickets_hit = 0;
    /// The user's own dismissals, and what they took off his runs: 0 or less. The wickets above
    /// are those that his side took.
    int wicketsLost = 0, wicketRuns = 0;
    int total_4s_Value = 0, total_6s_Value = 0, total_Wickets_Value = 0;
    int winPoint = 0;
    int ptsEarned = 0;  ///< In this match.
    int totalPTS = 0;   ///< In the whole tournament.
    bool isQzTournament = false;
    float utEarned = 0, utMultiplier = 0;
    std::string disConnectionMessage;
    /// False when no score reached the server (the connection was lost for good): the account
    /// keeps no experience or rating of the match, and a stop of the server gives the stake back.
    bool isCounted = true;
    /// With `isCounted` false: the server's answer could not be read, and the result goes up
    /// again until it answers; what it counted is not known yet.
    bool awaitingServer = false;
    int dl_method = 0;  ///< 1 if the opponent's lost connection decided the result.
    float OneVOne_winning_amount = 0;
    NVRD_ResultData mNVRDResultData;
};

}  // namespace game
