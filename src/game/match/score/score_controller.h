#pragma once

#include <map>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/match/score/score.h"

namespace game {

class MatchManager;

/// The only writer of the score. It adds the live game's rules to the scorebook: double runs, the
/// ball cards, and dismissals that cost the bat's out value.
class ScoreController : public Behaviour {
public:
    static constexpr int HALF_CENTURY = 50;
    static constexpr int BALLS_PER_OVER = Score::BALLS_PER_OVER;

    /// What decides how many runs a booking is worth.
    struct Modifiers {
        bool doubled = false, halved = false, boundariesOnly = false;
    };
    static int ApplyModifiers(int runs, Modifiers modifiers);

    Score score;

    int Innings() const { return score.Innings(); }
    int TargetRuns() const { return score.TargetRuns(); }
    int TotalOvers() const { return score.TotalOvers(); }
    int RunsPerOver() const { return score.RunsPerOver(); }
    int RunsPerBall() const { return score.RunsPerBall(); }
    int TotalWickets() const { return score.TotalWickets(); }
    int Wickets() const { return score.Wickets(); }
    int RunsTaken() const { return score.RunsTaken(); }
    int TotalOversComplete() const { return score.Overs(); }
    int BallsCompletePerOver() const { return score.Balls(); }
    int RunsNeeded() const { return score.RunsNeeded(); }
    int BallsRemaining() const { return score.BallsRemaining(); }
    /// A ball counts from the moment it is bowled.
    int BallsComplete() const { return score.BallsComplete(); }
    float CurrentRunRate() const { return score.CurrentRunRate(); }
    float TargetRunRate() const { return score.TargetRunRate(); }
    bool IsWicketsComplete() const { return Wickets() >= TotalWickets(); }
    bool IsTargetAchieved() const { return RunsTaken() >= TargetRuns(); }
    bool IsTie() const { return TargetRuns() == RunsTaken() + 1; }
    bool IsTotalOversComplete() const { return score.IsOversComplete(); }
    bool IsNewOver() const { return BallsComplete() > 0 && score.Balls() == 0; }
    /// "3.2/5".
    std::string OversVsTotalOvers() const;
    MatchPlayer Striker() const { return score.Striker(); }
    MatchPlayer NonStriker() const { return score.NonStriker(); }
    int BowlerId() const { return score.BowlerId(); }
    int StrikerId() const { return score.StrikerId(); }
    int NonStrikerId() const { return score.NonStrikerId(); }
    /// The dismissals of the user's innings.
    int VEKWicket() const { return _vekWicket; }

    void AddRuns(int runs, RunType runType);
    /// A ball books one boundary at most.
    void AddFours(RunType runType) { AddBoundary(4, runType); }
    void AddSixers(RunType runType) { AddBoundary(6, runType); }
    void ResetBoundaryCounter() { justAddedRuns = false; }
    Score::BatsmanScore BatsmanOut(int batsmanId, const std::vector<int>& fieldersInvolved,
                                   WicketType wicketType);
    /// Books what a dismissal costs, the bat's out value, on the striker's card, with the ball
    /// cards' rules but never doubled, and notes what it took off his runs.
    void AddOutValue();
    /// By card, what dismissals took off the runs of a side's batsmen: 0 or less. The runs a
    /// batsman made are his card's runs less this.
    const std::map<int, int>& WicketCosts(const std::string& teamId) const;
    /// What dismissals took off the batting side's runs in all: 0 or less.
    int RunsLostToWickets() const;
    void AddBalls(int balls) { score.AddBalls(Striker().id, balls); }
    void AddWicket() { ++_vekWicket; }
    /// Books the over once, however often it is called.
    void OverComplete();
    void DoVibration(int milliseconds) const;
    /// Long for a six, short for a four, else not at all.
    void VibrateFor(int runs) const;

    void InningsReset(int totalOvers, int totalWickets, int targetRuns, float potentialRunRate,
                      game::Innings innings, bool resetScore);
    void SetBattingTeam(const MatchTeam& team);
    void SetBatsmen(const MatchPlayer& first, const MatchPlayer& second);
    void UpdateScores();
    /// Announces one fifty or hundred that is waiting, if there is one.
    bool HasBatsmanReachedRuns();

    void Reset() { score.Reset(); }
    void InningsComplete() { score.InningsComplete(); }
    void SetBowlingTeam(const MatchTeam& team) { score.SetBowlingTeam(team); }
    void SetStriker(int id) { score.SetStriker(id); }
    void SetNonStriker(int id) { score.SetNonStriker(id); }
    void SetBowler(int id) { score.SetBowler(id); }
    void SetMaxBowlerOvers(int overs) { score.SetMaxBowlerOvers(overs); }
    void SetBatsmanFifty(int id) { score.SetBatsmanFifty(id); }
    void SetBatsmanHundred(int id) { score.SetBatsmanHundred(id); }
    Score::Team& GetTeam(const std::string& id) { return score.GetTeam(id); }
    Score::BatsmanScore& GetBatsmanScore(int id) { return score.GetBatsmanScore(id); }
    Score::BowlersInfo& GetBowlerInfo(int id) { return score.GetBowlerInfo(id); }
    const Score::BowlingCards& GetBowlerInfo() const { return score.GetBowlerInfo(); }
    const Score::BattingCards& GetBatsmenScore() const { return score.GetBatsmenScore(); }
    auto GetTopScorers(const std::string& teamId) const { return score.GetTopScorers(teamId); }
    auto GetTopWicketTakers(const std::string& teamId) const {
        return score.GetTopWicketTakers(teamId);
    }
    auto GetTopEconomicalBowlers(const std::string& teamId) const {
        return score.GetTopEconomicalBowlers(teamId);
    }
    void UpdateProfile(const std::string& teamId, const MatchPlayer& profile) {
        score.UpdateProfile(teamId, profile);
    }
    bool IsBatsmanOut(int id) const { return score.IsBatsmanOut(id); }
    Score& GetScore() { return score; }
    void SetScore(Score value) { score = std::move(value); }

private:
    void Awake() override;
    void AddBoundary(int runs, RunType runType);
    void NoteMilestone(int batsmanId);

    Ref<MatchManager> matchManager;
    /// By batsman: his runs when his last fifty was noted.
    std::map<int, int> centuryRunsIds;
    /// By side and then by card, as `WicketCosts` gives them.
    std::map<std::string, std::map<int, int>> wicketCosts;
    std::vector<int> centuryNotificationIds;
    MatchPlayer batsman1, batsman2;
    bool justAddedRuns = false, isVibrationOn = true;
    int _vekWicket = 0;
    int ballsAtLastOver = 0;

    REFLECT(ScoreController, matchManager);
};

}  // namespace game
