/*
 * Keeps the running score of one innings ball by ball, with figures per batsman and bowler.
 * SetUpTeams names the sides and the opening players and has to come before the lookups, which
 * find teams by these names. AddBallResult then books each ball against the current batsman and
 * bowler, whose entries are created with their first ball. AutoSelectNextBowler and
 * GetPartnerBatsmanData read those entries to tell who has not played yet.
 */
#include "game/offline_modes/world_cup/match_innings_score_card.h"

#include "engine/core/random.h"
#include "game/offline_modes/world_cup/world_cup_data.h"

namespace game {
namespace {

// The returned reference holds until the next entry is added to the same vector, since growth can
// move the elements.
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

void BallCounts::Count(int runs, bool isPowerUp) {
    // Halving finds the stroke behind a power-up ball: 4 counts as a two and 6 as a three. 8 and
    // 12 need no halving, as they have cases of their own as a four and a six; a total without a
    // case, such as 5, is not counted.
    if (isPowerUp && (runs == 2 || runs == 4 || runs == 6)) runs /= 2;
    switch (runs) {
        case 0: ++dots; break;
        case 1: ++ones; break;
        case 2: ++twos; break;
        case 3: ++threes; break;
        case 4:
        case 8: ++fours; break;
        case 6:
        case 12: ++sixers; break;
        default: break;
    }
}

void MatchInningsScoreCard::ResetInnings(int overs) {
    TotalScore = totalWickets = oversCompleted = ballsCompleted = 0;
    hasBatsmanBeenSelected = false;
    battingScorecard.clear();
    bowlingScorecard.clear();
    for (auto* marks : {&specialShotUsed, &powerUpsUsed, &specialFieldingUsed}) marks->clear();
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
        // A bowler gets an entry with the first ball bowled, so the random pick is among those who
        // have not bowled yet; when all have, the current bowler stays.
        if (std::ranges::count(bowlingScorecard, bowler.orva_id,
                               &CricketBowlerStats::bowlerOrvaId) == 0)
            fresh.push_back(bowler.orva_id);
    }
    if (!fresh.empty()) currentBowlerOrvaId = Random().Pick(fresh);
}

void MatchInningsScoreCard::AddBallResult(int runsScored, bool isWkt, bool isPowerUp,
                                          const std::string& fieldingName,
                                          const std::string& shotName) {
    if (IsOversCompleted()) return;
    // Taken before the count goes up: with 1 over and 2 balls done, this ball is 1.3.
    const std::string ball = fmt::format("{}.{}", oversCompleted, ballsCompleted + 1);
    if (isPowerUp) powerUpsUsed.push_back(ball);
    if (!fieldingName.empty()) specialFieldingUsed.push_back(ball + "-" + fieldingName);
    if (!shotName.empty()) specialShotUsed.push_back(ball + "-" + shotName);

    CricketBatsmanStats& batsman =
        EntryOf(battingScorecard, &CricketBatsmanStats::batsmanOrvaId, currentBatsmanOrvaId);
    batsman.Count(runsScored, isPowerUp);
    // Runs are added in full even where Count has halved them: a power-up 4 is booked as one two
    // and 4 runs.
    batsman.runsTaken += runsScored;
    ++batsman.ballsFaced;
    batsman.batsmanStatus = isWkt ? BatsmanStatus::Out : BatsmanStatus::NotOut;

    CricketBowlerStats& bowler =
        EntryOf(bowlingScorecard, &CricketBowlerStats::bowlerOrvaId, currentBowlerOrvaId);
    bowler.Count(runsScored, isPowerUp);
    bowler.runsGiven += runsScored;
    ++bowler.ballsBowled;
    bowler.wicketsTaken += isWkt;

    if (++ballsCompleted == kBallsPerOver) {
        ballsCompleted = 0;
        ++oversCompleted;
    }
    TotalScore += runsScored;
    // Runs scored on a wicket ball are in TotalScore but not in lastBallScore.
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

const CricketPlayer& MatchInningsScoreCard::GetPartnerBatsmanData() const {
    const CricketPlayer* other = nullptr;
    for (const CricketPlayer& player : WorldCupData::Get().Team(BattingTeamName).Batsmen) {
        if (player.orva_id == currentBatsmanOrvaId) continue;
        // The first team-mate in team order who has not batted is returned; if all have, the first
        // one other than the current batsman, and failing that the current batsman.
        if (std::ranges::count(battingScorecard, player.orva_id,
                               &CricketBatsmanStats::batsmanOrvaId) == 0)
            return player;
        if (!other) other = &player;
    }
    return other ? *other : GetCurrentBatsmanData();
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
