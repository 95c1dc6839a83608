/*
 * Keeps the scorebook: live figures for the innings in progress and lasting cards for each side.
 * Both sides must be set before the bowler is named or runs and balls are added, because those
 * calls find their cards through the current batting and bowling teams. Each run or ball updates
 * the live figures, the team's totals and the players' cards together. Changing sides swaps which
 * team is current and keeps the cards already made.
 */
#include "game/match/score/score.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "engine/core/math.h"

namespace game {

namespace {

constexpr int kCopyKeyStep = 1000;

// A repeated id moves up until a key is free: a second player 7 is stored as 1007, a third as
// 2007. The card's own id is that key.
template <class Card>
Card& AddCard(OrderedMap<int, Card>& cards, const MatchPlayer& player) {
    int key = player.id;
    while (cards.contains(key)) key += kCopyKeyStep;
    return cards[key] = {.id = key, .name = player.name, .country = player.country};
}

// Sorts copies, and the sort is stable, so equal cards stay in line-up order.
template <class Card>
std::vector<Card> Ranked(const OrderedMap<int, Card>& cards, auto order, auto key) {
    std::vector<Card> ranked;
    for (const auto& [id, card] : cards) ranked.push_back(card);
    std::ranges::stable_sort(ranked, order, key);
    return ranked;
}

// 50 runs from 36 balls give 8.333, rounded to 8.33. The guard also covers a negative count of
// balls, as when more have been bowled than the innings holds.
float RunRate(int runs, int balls) {
    if (balls <= 0) return 0;
    const float rate = static_cast<float>(runs * Score::BALLS_PER_OVER) / static_cast<float>(balls);
    return math::Round(rate * 100) / 100;
}

void RefreshStrikeRate(Score::BatsmanScore& card) {
    card.strikeRate =
        card.balls > 0 ? static_cast<float>(card.runs) / static_cast<float>(card.balls) * 100 : 0;
}

}  // namespace

float Score::CurrentRunRate() const {
    return RunRate(runsTaken, BallsComplete());
}

float Score::TargetRunRate() const {
    return RunRate(RunsNeeded(), BallsRemaining());
}

void Score::InningsReset(int overCount, int wicketCount, int target, float runRate,
                         game::Innings which) {
    innings = which == game::Innings::First ? 1 : 2;
    totalOvers = overCount;
    totalWickets = wicketCount;
    targetRuns = target;
    potentialRunRate = runRate;
    wickets = runsTaken = balls = overs = 0;
}

// Builds the cards the first time a team id is seen. Later calls return the same record and ignore
// the rest of the argument, so a side that batted first keeps its figures when it bowls.
Score::Team& Score::RecordOf(const MatchTeam& team) {
    const auto [entry, isNew] = teams.try_emplace(team.id);
    Team& record = entry->second;
    if (!isNew) return record;
    record.team = team;
    for (const MatchPlayer& player : *team.players) {
        AddCard(record.batsmenScore, player).isCaptain = player.isCaptain;
        AddCard(record.bowlersInfo, player);
    }
    return record;
}

void Score::SetBattingTeam(const MatchTeam& team) {
    Team& record = RecordOf(team);
    record.isBattingTeam = true;
    battingTeam = record.team;
}

void Score::SetBowlingTeam(const MatchTeam& team) {
    Team& record = RecordOf(team);
    record.isBattingTeam = false;
    bowlingTeam = record.team;
}

void Score::SetBatsmen(const MatchPlayer& batsman1, const MatchPlayer& batsman2) {
    for (const int id : {batsman1.id, batsman2.id}) {
        // A side with one batsman has nobody at the other end.
        if (GetBatsmenScore().contains(id)) GetBatsmanScore(id).isPlaying = true;
    }
}

void Score::SetStriker(int id) {
    strikerId = id;
    if (GetBatsmenScore().contains(id)) GetBatsmanScore(id).isStriker = true;
}

void Score::SetBowler(int id) {
    BowlersInfo& bowler = GetBowlerInfo(id);
    // Naming the same bowler again leaves the link alone. An id that isn't among this side's
    // cards, such as 0 after an innings ends, is not recorded as a predecessor.
    if (id != bowlerId && GetBowlerInfo().contains(bowlerId)) bowler.precedingBowlerId = bowlerId;
    bowlerId = id;
    bowler.isBowling = true;
}

// The id matters only for secured runs, which go on that batsman's card; other kinds go to the
// extras.
void Score::AddRuns(int id, int runs, RunType runType) {
    GetTeam(battingTeam.id).totalRunsSecured += runs;
    runsPerOver += runs;
    runsPerBall += runs;
    runsTaken += runs;
    if (runType == RunType::Secured) {
        UpdateBatsmanRuns(id, runs);
    } else {
        SetExtras(runs, runType);
    }
    GetBowlerInfo(bowlerId).runs += runs;
}

void Score::SetExtras(int runs, RunType runType) {
    static const std::map<RunType, int Extras::*> kCounters{{RunType::Byes, &Extras::byes},
                                                            {RunType::LegByes, &Extras::legByes},
                                                            {RunType::Wide, &Extras::wide},
                                                            {RunType::NoBall, &Extras::noBall}};
    // A run type without a counter changes nothing here, though `AddRuns` has already added it to
    // the totals.
    if (!kCounters.contains(runType)) return;
    int& counter = GetTeam(battingTeam.id).extras.*kCounters.at(runType);
    // Taking runs back stops at 0: a counter of 1 less 3 stays at 0.
    counter = std::max(0, counter + runs);
}

void Score::UpdateBatsmanRuns(int id, int runs) {
    BatsmanScore& card = GetBatsmanScore(id);
    card.runs += runs;
    RefreshStrikeRate(card);
}

void Score::AddBalls(int id, int count) {
    // Works on the whole innings so that overs carry both ways: 3 overs and 5 balls plus 1 is 24,
    // or 4 overs and 0 balls; taking 1 back gives 3 and 5 again.
    const int total = std::max(0, BallsComplete() + count);
    balls = total % BALLS_PER_OVER;
    overs = total / BALLS_PER_OVER;
    GetTeam(battingTeam.id).totalBallsFaced = total;
    GetTeam(bowlingTeam.id).totalBallsBowled = total;

    BatsmanScore& card = GetBatsmanScore(id);
    card.balls = std::max(0, card.balls + count);
    RefreshStrikeRate(card);

    BowlersInfo& bowler = GetBowlerInfo(bowlerId);
    bowler.balls = balls;
    // Waits for a completed over, which also avoids dividing by zero.
    if (bowler.overs >= 1)
        bowler.economy = static_cast<float>(bowler.runs) / static_cast<float>(bowler.overs);
}

Score::BatsmanScore& Score::BatsmanOut(int batsmanId, const std::vector<int>&, WicketType) {
    return GetBatsmanScore(batsmanId);
}

// Call it after `SetBatsmanFifty` for the same innings, since the count of fifties is not held at
// 0.
void Score::SetBatsmanHundred(int id) {
    BatsmanScore& card = GetBatsmanScore(id);
    --card.fifties;
    ++card.hundreds;
}

void Score::OverComplete() {
    // Reads `runsPerOver` to judge a maiden, so it must come before the reset.
    UpdateBowlerInfo();
    runsPerOver = 0;
}

void Score::UpdateBowlerInfo() {
    BowlersInfo& bowler = GetBowlerInfo(bowlerId);
    // `AddBalls` wraps the count to 0 on the sixth ball, so 0 here means a full over.
    if (balls == 0) {
        ++bowler.overs;
        bowler.isBowling = false;
    }
    // The total can fall below 0 when runs are taken back.
    if (runsPerOver <= 0) ++bowler.maidens;
}

Score::BatsmanScore& Score::GetBatsmanScore(int id) {
    return GetTeam(battingTeam.id).batsmenScore.at(id);
}

Score::BowlersInfo& Score::GetBowlerInfo(int id) {
    return GetTeam(bowlingTeam.id).bowlersInfo.at(id);
}

// The empty map is static because the function returns a reference.
const Score::BowlingCards& Score::GetBowlerInfo() const {
    static const BowlingCards kNone;
    return HasTeam(bowlingTeam.id) ? GetTeam(bowlingTeam.id).bowlersInfo : kNone;
}

const Score::BattingCards& Score::GetBatsmenScore() const {
    static const BattingCards kNone;
    return HasTeam(battingTeam.id) ? GetTeam(battingTeam.id).batsmenScore : kNone;
}

bool Score::IsBatsmanOut(int id) const {
    const BatsmanScore* card = GetBatsmenScore().Find(id);
    return card && card->isOut;
}

// Throws when the side has no players, as there is then no first one to fall back on.
MatchPlayer Score::GetBattingTeamPlayer(int id) const {
    const std::vector<MatchPlayer>& players = *battingTeam.players;
    const auto found = std::ranges::find(players, id, &MatchPlayer::id);
    return found != players.end() ? *found : players.at(0);
}

// Any id but the batting side's, even an unknown one, gives the batting side.
const MatchTeam& Score::GetOpponentTeamOf(const std::string& teamId) const {
    return teamId == battingTeam.id ? bowlingTeam : battingTeam;
}

std::vector<Score::BatsmanScore> Score::GetTopScorers(const std::string& teamId) const {
    return Ranked(GetTeam(teamId).batsmenScore, std::greater(), &BatsmanScore::runs);
}

std::vector<Score::BowlersInfo> Score::GetTopWicketTakers(const std::string& teamId) const {
    return Ranked(GetTeam(teamId).bowlersInfo, std::greater(), &BowlersInfo::wickets);
}

std::vector<Score::BowlersInfo> Score::GetTopEconomicalBowlers(const std::string& teamId) const {
    return Ranked(GetTeam(teamId).bowlersInfo, std::less(), [](const BowlersInfo& bowler) {
        // False sorts before true, so a bowler at 7.5 an over comes ahead of one without a
        // completed over, whose economy is still 0.
        return std::pair(bowler.overs == 0, bowler.economy);
    });
}

// Replaces every player with that id in the team's list; the names already copied to the cards
// stay.
void Score::UpdateProfile(const std::string& teamId, const MatchPlayer& profile) {
    for (MatchPlayer& player : *GetTeam(teamId).team.players) {
        if (player.id == profile.id) player = profile;
    }
}

}  // namespace game
