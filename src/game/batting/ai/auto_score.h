#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/ai/auto_score_helper.h"
#include "game/batting/ai/prediction_result.h"
#include "game/match/score/score.h"

namespace game {

/// Simulated cricket: the run rate to expect of a side, and a plan for its innings.
class AutoScore : public Behaviour {
public:
    using PredictionResult = game::PredictionResult;

    struct DefaultRunRate {
        MatchDifficulty matchDifficulty{};
        MatchOvers matchOvers{};
        float fromRunRate = 0, toRunRate = 0;

        REFLECT(DefaultRunRate, matchDifficulty, matchOvers, fromRunRate, toRunRate);
    };

    static constexpr int MAX_WICKETS = 10, BALLS_PER_OVER = 6;

    /// Drawn from the table's range; 0 without a row.
    float GetDefaultRunRate(MatchOvers matchOvers, MatchDifficulty matchDifficulty) const;
    static float GetPotentialRunRate(int battingRank, int bowlingRank, float defaultRunRate);
    static float GetPotentialRunRate(int targetScore, int totalOvers);
    static int GetTargetScore(float potentialRunRate, int overs);
    static int RandomizeTargetScore(int targetScore, int totalOvers, Innings innings);

    /// `innings` is 1 or 2. None when nobody is left to bat.
    std::optional<PredictionResult> GenerateBatsmenScoreList(
        int innings, float potentialRunRate, const MatchTeam& battingTeam,
        const Score::BattingCards& batsmenScore, int strikerId, int nonStrikerId, int targetScore,
        int scoreTaken, int totalBalls, int ballsComplete);

    /// Splits the total at random; `parts` bounds how uneven.
    static std::vector<int> FragmentValues(int total, int fragmentCount, int parts);
    /// Splits it into the runs of single balls. The last may overshoot a little.
    static std::vector<int> LimitFragmentValues(int total, int fragmentCount, int maximum,
                                                std::span<const int> omitValues);
    /// Makes it exactly `count` values that add up to the total.
    static std::vector<int> VerifyValues(std::vector<int> values, int total, int count);
    /// Who fills a vacant end; -1 for nobody.
    static int GetNotOutBatsmanId(const std::vector<int>& notOutIds, int strikerId,
                                  int nonStrikerId);

    /// What an auto-fill is asked to play.
    struct FillRequest {
        /// 1 or 2.
        int innings = 1;
        float potentialRunRate = 0;
        const MatchTeam& battingTeam;
        const MatchTeam& bowlingTeam;
        int targetScore = 0, totalBalls = 0, maxOversPerBowler = 0;
        int mode = AutoScoreHelper::COMPLETE_INNINGS_AUTOPLAY;
        /// Stops when this player would come in to bat.
        std::optional<int> stopAtPlayerId;
    };
    /// The innings in progress that an auto-fill plays on and writes back into.
    struct LiveInnings {
        Score::BattingCards& batsmenScore;
        Score::BowlingCards& bowlersInfo;
        int& strikerId;
        int& nonStrikerId;
        int& bowlerId;
        int& scoreTaken;
        int& ballsComplete;
        int& wicketsGone;
        Score::Extras& extras;
    };
    using Bowlers = std::vector<Score::BowlersInfo*>;

    /// Plays the rest of the innings, its next five overs, or up to a player's coming in, ball by
    /// ball. A request that can't be played is logged and changes nothing.
    void Fill(const FillRequest& request, const LiveInnings& live);
    /// A challenge's card from its score, the not-out batsmen's runs and the wickets fallen.
    static void FillGivenTeamScore(const MatchTeam& battingTeam, const MatchTeam& bowlingTeam,
                                   Score::BattingCards& batsmenScore,
                                   Score::BowlingCards& bowlersInfo, int strikerId,
                                   int nonStrikerId, int bowlerId, int scoreTaken, int strikerRuns,
                                   int nonStrikerRuns, int ballsComplete, int wicketsGone,
                                   int maxOversPerBowler, Score::Extras& extras);
    /// A challenge's card from its score and wickets alone.
    static void FillGivenTargetScore(const MatchTeam& battingTeam, const MatchTeam& bowlingTeam,
                                     Score::BattingCards& batsmenScore,
                                     Score::BowlingCards& bowlersInfo, int& strikerId,
                                     int& nonStrikerId, int& bowlerId, int scoreTaken,
                                     int ballsComplete, int wicketsGone, int maxOversPerBowler,
                                     Score::Extras& extras);

    static Score::BowlersInfo* GetBowler(const Bowlers& bowlersInfo, int bowlerId);
    /// Anyone from a random place on who is not bowling now and has overs left; failing that,
    /// whoever is at that place.
    static Score::BowlersInfo* GetNextBowler(const Bowlers& bowlersInfo, int currentBowlerId,
                                             int maxOversPerBowler);
    /// An over's extras: a wide or a no-ball for a run or less, byes otherwise.
    static void AssignExtras(int runs, Score::Extras& extras);
    // How a batsman got out; `players` is the fielding side.
    static std::string BowledString(int bowlerId, const std::vector<MatchPlayer>& players);
    static std::string CaughtAndBowledString(int bowlerId, const std::vector<MatchPlayer>& players);
    static std::string LBWString(int bowlerId, const std::vector<MatchPlayer>& players);
    static std::string CaughtString(int bowlerId, const std::vector<MatchPlayer>& players);
    /// `runOutFielder` is the keeper's id.
    static std::string RunOutString(int bowlerId, const std::vector<MatchPlayer>& players,
                                    int& runOutFielder);

    /// The share of an auto-filled innings' runs that goes to extras.
    static constexpr float MIN_EXTRA = 0.025f, MAX_EXTRA = 0.05f;

private:
    std::vector<DefaultRunRate> defaultRunRates;
    AutoScoreHelper autoScoreHelper;

    REFLECT(AutoScore, defaultRunRates);
};

}  // namespace game
