#include "game/offline_modes/world_cup/match_innings_score_card.h"

#include "engine/core/random.h"
#include "game/offline_modes/world_cup/world_cup_data.h"

namespace game {
namespace {

template <class Stats>
Stats& EntryOf(std::vector<Stats>& entries, std::string Stats::* key, const std::string& id) {
    const auto found = std::ranges::find(entries, id, key);
    Stats& entry = found == entries.end() ? entries.emplace_back() : *found;
    entry.*key = id;
    return entry;
}

const CricketPlayer& Required(const CricketPlayer* player) {
    if (!player) throw std::logic_error("the innings has no such player");
    return *player;
}

}  // namespace

void BallCounts::Count(int runs) {
    int* const counters[] = {&dots, &ones, &twos, &threes, &fours, nullptr, &sixers};
    if (runs >= 0 && runs < std::ssize(counters) && counters[runs]) ++*counters[runs];
}

void MatchInningsScoreCard::ResetInnings(int overs) {
    TotalScore = totalWickets = oversCompleted = ballsCompleted = 0;
    hasBatsmanBeenSelected = false;
    battingScorecard.clear();
    bowlingScorecard.clear();
    totalOvers = overs;
}

void MatchInningsScoreCard::SetUpTeams(const std::string& batTeam, const std::string& bowlTeam,
                                       int overs) {
    BattingTeamName = batTeam;
    BowlingTeamName = bowlTeam;
    totalOvers = overs;
    currentBatsmanOrvaId = WorldCupData::Get().Team(batTeam).Batsmen.at(0).orva_id;
    currentBowlerOrvaId = WorldCupData::Get().Team(bowlTeam).Bowlers.at(0).orva_id;
}

void MatchInningsScoreCard::SetCurrentBatsman(const std::string& id) {
    currentBatsmanOrvaId = id;
    hasBatsmanBeenSelected = true;
}

void MatchInningsScoreCard::AutoSelectNextBowler() {
    std::vector<std::string> fresh;
    for (const CricketPlayer& bowler : WorldCupData::Get().Team(BowlingTeamName).Bowlers) {
        if (std::ranges::count(bowlingScorecard, bowler.orva_id,
                               &CricketBowlerStats::bowlerOrvaId) == 0)
            fresh.push_back(bowler.orva_id);
    }
    if (!fresh.empty()) currentBowlerOrvaId = Random().Pick(fresh);
}

void MatchInningsScoreCard::AddBallResult(int runsScored, bool isWkt) {
    if (IsOversCompleted()) return;
    CricketBatsmanStats& batsman =
        EntryOf(battingScorecard, &CricketBatsmanStats::batsmanOrvaId, currentBatsmanOrvaId);
    batsman.Count(runsScored);
    batsman.runsTaken += runsScored;
    ++batsman.ballsFaced;
    batsman.batsmanStatus = isWkt ? BatsmanStatus::Out : BatsmanStatus::NotOut;

    CricketBowlerStats& bowler =
        EntryOf(bowlingScorecard, &CricketBowlerStats::bowlerOrvaId, currentBowlerOrvaId);
    bowler.Count(runsScored);
    bowler.runsGiven += runsScored;
    ++bowler.ballsBowled;
    bowler.wicketsTaken += isWkt;

    if (++ballsCompleted == kBallsPerOver) {
        ballsCompleted = 0;
        ++oversCompleted;
    }
    TotalScore += runsScored;
    lastBallScore = isWkt ? kWicketBall : runsScored;
    if (isWkt) {
        hasBatsmanBeenSelected = false;
        ++totalWickets;
    }
}

const CricketPlayer& MatchInningsScoreCard::GetCurrentBatsmanData() const {
    return Required(
        WorldCupData::Get().Team(BattingTeamName).GetBatsmanWithOrvaId(currentBatsmanOrvaId));
}

const CricketPlayer& MatchInningsScoreCard::GetCurrentBowlerData() const {
    return Required(
        WorldCupData::Get().Team(BowlingTeamName).GetBowlerWithOrvaId(currentBowlerOrvaId));
}

std::string MatchInningsScoreCard::GetTotalScore() const {
    return fmt::format("{} / {}", TotalScore, totalWickets);
}

std::string MatchInningsScoreCard::GetTotalOvers() const {
    return fmt::format("{}.{}", oversCompleted, ballsCompleted);
}

}  // namespace game
