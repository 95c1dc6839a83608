#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/foundation/players/match_player.h"
#include "game/match/match_enums.h"

namespace game {

/// The scorebook of one match: the figures of the innings in progress, and each side's cards.
/// Looking up an id that has no record throws `std::out_of_range`.
class Score {
public:
    static constexpr int BALLS_PER_OVER = 6;
    static constexpr int MAX_WICKETS = 10;

    struct BatsmanScore {
        int id = 0;
        std::string name, country;
        int runs = 0, balls = 0, sixes = 0, fours = 0, fifties = 0, hundreds = 0;
        float strikeRate = 0;  ///< Runs to a hundred balls.
        bool isOut = false, isPlaying = false, isStriker = false, isCaptain = false;
        std::string wicketBy;
    };
    struct BowlersInfo {
        int id = 0;
        std::string name, country;
        int balls = 0, overs = 0, runs = 0, wickets = 0, maidens = 0;
        float economy = 0;  ///< Runs to a completed over.
        bool isBowling = false;
        int precedingBowlerId = 0;
    };
    struct Extras {
        int byes = 0, legByes = 0, wide = 0, noBall = 0;
    };
    /// By player id, in the order of the line-up. Each further copy of an id is 1000 higher.
    using BattingCards = OrderedMap<int, BatsmanScore>;
    using BowlingCards = OrderedMap<int, BowlersInfo>;
    struct Team {
        bool isBattingTeam = false, declared = false;
        int totalRunsSecured = 0, totalBallsFaced = 0, totalWicketsLost = 0;
        int totalBallsBowled = 0, totalWicketsTaken = 0;
        MatchTeam team;
        BattingCards batsmenScore;
        BowlingCards bowlersInfo;
        Extras extras;
    };

    /// 1 or 2.
    int Innings() const { return innings; }
    int RunsTaken() const { return runsTaken; }
    int TargetRuns() const { return targetRuns; }
    /// A live dismissal costs runs and is not counted here: see `ScoreController::VEKWicket`.
    int Wickets() const { return wickets; }
    int TotalWickets() const { return totalWickets; }
    /// Of the current over, 0 to 5.
    int Balls() const { return balls; }
    int Overs() const { return overs; }
    int TotalOvers() const { return totalOvers; }
    void SetTotalOvers(int value) { totalOvers = value; }
    int TotalBalls() const { return totalOvers * BALLS_PER_OVER + balls; }
    int BallsComplete() const { return overs * BALLS_PER_OVER + balls; }
    int BallsRemaining() const { return totalOvers * BALLS_PER_OVER - BallsComplete(); }
    int RunsNeeded() const { return targetRuns - runsTaken; }
    bool IsOversComplete() const { return overs >= totalOvers; }
    /// Runs to an over, to two decimals; 0 without balls.
    float CurrentRunRate() const;
    float TargetRunRate() const;
    float PotentialRunRate() const { return potentialRunRate; }
    int MaxBowlerOvers() const { return maxBowlerOvers; }
    int RunsPerOver() const { return runsPerOver; }
    int RunsPerBall() const { return runsPerBall; }
    int BowlerId() const { return bowlerId; }
    int StrikerId() const { return strikerId; }
    int NonStrikerId() const { return nonStrikerId; }
    MatchPlayer Striker() const { return GetBattingTeamPlayer(strikerId); }
    MatchPlayer NonStriker() const { return GetBattingTeamPlayer(nonStrikerId); }
    const MatchTeam& BattingTeam() const { return battingTeam; }
    const MatchTeam& BowlingTeam() const { return bowlingTeam; }

    /// Clears the live figures; the sides' cards stay.
    void InningsReset(int overCount, int wicketCount, int target, float runRate,
                      game::Innings which);
    void InningsComplete() { strikerId = nonStrikerId = bowlerId = 0; }
    /// Before every ball.
    void Reset() { runsPerBall = 0; }
    void SetBattingTeam(const MatchTeam& team);
    void SetBowlingTeam(const MatchTeam& team);
    void SetBatsmen(const MatchPlayer& batsman1, const MatchPlayer& batsman2);
    void SetStriker(int id);
    /// One batsman faces every ball, so the other end is not recorded.
    void SetNonStriker(int /*id*/) {}
    void SetBowler(int id);
    void SetMaxBowlerOvers(int value) { maxBowlerOvers = value; }

    // Runs and balls may be negative, to take some back.
    void AddRuns(int id, int runs, RunType runType);
    void SetExtras(int runs, RunType runType);
    void UpdateBatsmanRuns(int id, int runs);
    void AddBalls(int id, int count);
    /// Gives the card and leaves it as it is.
    BatsmanScore& BatsmanOut(int batsmanId, const std::vector<int>& fieldersInvolved,
                             WicketType wicketType);
    void AddSixers(int id) { ++GetBatsmanScore(id).sixes; }
    void AddFours(int id) { ++GetBatsmanScore(id).fours; }
    void SetBatsmanFifty(int id) { ++GetBatsmanScore(id).fifties; }
    /// It replaces the fifty that was counted on the way.
    void SetBatsmanHundred(int id);
    void OverComplete();
    void UpdateBowlerInfo();

    int GetRuns(int id) { return GetBatsmanScore(id).runs; }
    int GetBalls(int id) { return GetBatsmanScore(id).balls; }
    BatsmanScore& GetBatsmanScore(int id);
    BowlersInfo& GetBowlerInfo(int id);
    /// Empty until the side is set.
    const BowlingCards& GetBowlerInfo() const;
    const BattingCards& GetBatsmenScore() const;
    bool HasTeam(const std::string& id) const { return teams.contains(id); }
    Team& GetTeam(const std::string& id) { return teams.at(id); }
    const Team& GetTeam(const std::string& id) const { return teams.at(id); }
    bool IsBatsmanOut(int id) const;
    /// The side's first player when none has that id.
    MatchPlayer GetBattingTeamPlayer(int id) const;
    const MatchTeam& GetOpponentTeamOf(const std::string& teamId) const;
    std::vector<BatsmanScore> GetTopScorers(const std::string& teamId) const;
    std::vector<BowlersInfo> GetTopWicketTakers(const std::string& teamId) const;
    /// The cheapest first; those without a completed over last.
    std::vector<BowlersInfo> GetTopEconomicalBowlers(const std::string& teamId) const;
    void UpdateProfile(const std::string& teamId, const MatchPlayer& profile);

private:
    Team& RecordOf(const MatchTeam& team);

    int runsTaken = 0, targetRuns = 0, wickets = 0, totalWickets = 0;
    int balls = 0, overs = 0, totalOvers = 0, runsPerOver = 0, runsPerBall = 0;
    int bowlerId = 0, strikerId = 0, nonStrikerId = 0, maxBowlerOvers = 0, innings = 0;
    float potentialRunRate = 0;
    std::map<std::string, Team> teams;
    MatchTeam battingTeam, bowlingTeam;
};

}  // namespace game
