/*
 * Brings the scorecards of a cricket innings to a finished or later state without anyone playing
 * it. One path goes forward from the live position: it settles who bowls and bats, asks the helper
 * for a closing score, ball and wicket count, then plays single balls until one of these limits
 * stops it. The other two paths work backwards from a known score, cutting it into random pieces
 * for balls and batsmen, and book what no batsman was credited with as extras. Results are written
 * straight into the caller's cards, and chance decides much, so equal input gives different cards.
 */
#include "engine/core/log.h"
#include "game/batting/ai/auto_score.h"
#include "game/batting/ai/innings_plan.h"
#include "game/match/director/match_manager.h"

namespace game {
namespace {

using Players = std::vector<MatchPlayer>;

// kFiveOvers counts balls: 5 overs of 6.
constexpr int kFiveOvers = 30, kFullFormat = 23, kMostWickets = 10;
constexpr float kBowlerSkill = 50;
// Boundaries per run when only a total is known: 40% of the runs come in fours and 20% in sixes.
// The results are cut to whole numbers, so 55 runs give 5 fours and 1 six.
constexpr float kFourShare = 0.4f * 0.25f, kSixShare = 0.2f / 6;

// Starts at 1 because Fill casts a random number from 1 to 5 to it; a new kind needs a wider draw
// and its own case there.
enum class Dismissal { Bowled = 1, CaughtAndBowled, Lbw, RunOut, Caught };

// An unknown id falls back to the first player, so the text of a dismissal can always name
// someone. An empty list throws from at(0). The reference points into `players`, which must
// outlive it.
const MatchPlayer& BowlerOf(int bowlerId, const Players& players) {
    const auto found = std::ranges::find(players, bowlerId, &MatchPlayer::id);
    return found == players.end() ? players.at(0) : *found;
}

// The first player marked as keeper wins if there are several; with none, the first player stands
// in.
const MatchPlayer& KeeperOf(const Players& players) {
    const auto found = std::ranges::find_if(players, &MatchPlayer::isWicketKeeper);
    return found == players.end() ? players.at(0) : *found;
}

/// From a random place on, the first who is neither the bowler nor a keeper.
const MatchPlayer& FielderOf(int bowlerId, const Players& players) {
    const int start = Random().Range(0, static_cast<int>(players.size()));
    for (size_t step = 0; step < players.size(); ++step) {
        // The modulo wraps the search round, so each player is tried once: with 11 players and a
        // start of 9 the order is 9, 10, 0, 1 and so on.
        const MatchPlayer& player = players[(start + step) % players.size()];
        if (player.id != bowlerId && !player.isWicketKeeper) return player;
    }
    // Reached when everyone is the bowler or a keeper; the first player is then named in spite of
    // the rule.
    return players.at(0);
}

/// Those who may bowl: enough skill, and no keeper unless `keepers` says so.
AutoScore::Bowlers EligibleBowlers(const MatchTeam& side, Score::BowlingCards& figures,
                                   bool keepers) {
    // Holds pointers into `figures`, so overs, runs and wickets written through the list land in
    // the caller's cards. It may come back empty, and callers have to check for that.
    AutoScore::Bowlers bowlers;
    for (const MatchPlayer& player : *side.players) {
        // A skill of exactly 50 is enough.
        if (player.bowlingSkill < kBowlerSkill || (player.isWicketKeeper && !keepers)) continue;
        if (figures.contains(player.id)) bowlers.push_back(&figures[player.id]);
    }
    return bowlers;
}

// Sets the final runs instead of adding to them, and estimates the boundaries from the total, as
// no single hits are recorded on this path. Balls faced stay as they are. It marks the batsman
// out, so a caller closing a not-out card must set both flags again.
void CloseCard(Score::BatsmanScore& card, int runs) {
    card.runs = runs;
    card.fours = static_cast<int>(static_cast<float>(runs) * kFourShare);
    card.sixes = static_cast<int>(static_cast<float>(runs) * kSixShare);
    card.isOut = true;
    card.isPlaying = false;
}

/// Deals the runs of single balls to the fallen batsmen, each up to his quota. Returns the runs
/// credited.
int QuotaWalk(Score::BattingCards& cards, const std::vector<int>& fallen,
              const std::vector<int>& runs, const std::vector<int>& quotas) {
    size_t batsman = 0;
    int credited = 0, carry = 0;
    // With nobody to credit, the caller sees 0 and treats the runs as not made by these batsmen.
    if (fallen.empty() || quotas.empty()) return 0;
    for (size_t ball = 0; ball < runs.size(); ++ball) {
        Score::BatsmanScore& card = cards[fallen[batsman]];
        ++card.balls;
        card.runs += runs[ball];
        credited += runs[ball];
        const bool last = ball + 1 == runs.size();
        // A batsman goes on while he is at or below his quota, so he needs a run beyond it to
        // fall; the last ball closes his card in any case.
        if (card.runs <= quotas[batsman] && !last) continue;
        // Runs beyond the quota go to the next batsman. With a quota of 10, a batsman on 8 who
        // gets a 4 reaches 12, is closed at 10, and the next starts with 2.
        carry = std::max(card.runs - quotas[batsman], 0);
        CloseCard(card, quotas[batsman]);
        // Nobody is left to take the carry, so it is taken off the credited runs and ends up among
        // the extras.
        if (++batsman >= fallen.size() || batsman >= quotas.size()) return credited - carry;
        cards[fallen[batsman]].runs += carry;
        // No ball is left for the next batsman to reach his quota, so his card is closed at once;
        // otherwise he would stay open with only the carry.
        if (last) CloseCard(cards[fallen[batsman]], quotas[batsman]);
    }
    return credited;
}

// One value for each ball. The shuffle makes the order of the values independent of how the total
// was cut.
std::vector<int> SplitIntoBalls(int total, int balls) {
    std::vector<int> values = AutoScore::VerifyValues(
        AutoScore::LimitFragmentValues(total, balls, 6, std::array{5}), total, balls);
    Random().Shuffle(values);
    return values;
}

// One quota for each fallen batsman, cut with a random spread. Shuffled, so that a place in the
// batting order does not settle who scores most. `count` is at least 1 at both calls.
std::vector<int> SplitIntoQuotas(int total, int count) {
    std::vector<int> values = AutoScore::VerifyValues(
        AutoScore::FragmentValues(total, count, Random().Range(4, 10)), total, count);
    Random().Shuffle(values);
    return values;
}

/// Ends a bowler's over, and credits him with the next fallen batsman if any is left.
void CloseOver(Score::BowlersInfo& bowler, Score::BattingCards& cards,
               const std::vector<int>& fallen, size_t& nextFallen) {
    // `balls` counts only the over in progress, so it goes back to 0 as the over is added.
    bowler.balls = 0;
    ++bowler.overs;
    bowler.isBowling = false;
    // `nextFallen` belongs to the caller and runs on from bowler to bowler, so no batsman is
    // credited twice and an over brings at most one wicket. With 3 fallen and overs by A, A and B,
    // A gets two and B one.
    if (nextFallen >= fallen.size()) return;
    cards[fallen[nextFallen++]].wicketBy = "OUT";
    ++bowler.wickets;
}

// Spare runs are those of the score that no batsman was credited with. Zero or less leaves the
// extras untouched; otherwise the values are set, not added.
void BookExtras(int spare, Score::Extras& extras) {
    if (spare >= 7) {
        // From 7 runs on, all four kinds get a piece; at() throws if the split returns fewer than
        // four.
        const std::vector<int> split = AutoScore::LimitFragmentValues(spare, 4, 6, std::array{5});
        extras.byes = split.at(0);
        extras.legByes = split.at(1);
        extras.noBall = split.at(2);
        extras.wide = split.at(3);
    } else if (spare >= 1) {
        // The wides take the odd run: 5 gives 2 no-balls and 3 wides, and 1 gives a single wide.
        extras.noBall = spare / 2;
        extras.wide = spare - extras.noBall;
    }
}

/// How far the score is held back when the chase runs away, by the match's length and difficulty:
/// the run rate above which it is, and the range of runs taken off.
struct Pressure {
    float above;
    int low, high;
};

std::optional<Pressure> PressureOf(MatchOvers overs, MatchDifficulty difficulty) {
    using enum MatchOvers;
    // Has to come before the lookup: a row has three entries, so only the levels 0 to 2 may index
    // it.
    if (difficulty == MatchDifficulty::Expert) return std::nullopt;
    const int level = static_cast<int>(difficulty);
    const auto pick = [level](std::array<Pressure, 3> row) { return row[level]; };
    switch (overs) {
        // Each row runs from level 0 to level 2. At level 1 in 50 overs, a rate above 23 takes off
        // 10 to 89 runs, as the upper end of a whole-number draw is excluded.
        case Overs_50: return pick({{{19, 10, 70}, {23, 10, 90}, {25, 20, 100}}});
        case Overs_20: return pick({{{12, 15, 20}, {14, 6, 10}, {16, 1, 10}}});
        case Overs_10: return pick({{{14, 5, 20}, {16, 6, 25}, {18, 1, 25}}});
        case Overs_5:
        case Overs_3: return pick({{{16, 5, 10}, {21, 6, 10}, {23, 5, 10}}});
        case Overs_2: return pick({{{19, 3, 7}, {23, 6, 10}, {25, 5, 10}}});
        // Other match lengths are never held back.
        default: return std::nullopt;
    }
}

/// A chase that runs away from the bowling user, or the opponent's innings of a career match, ends
/// a little short of the prediction.
int HoldBack(int predicted, float runRate) {
    const Ref<MatchManager> director = MatchManager::Instance;
    // Without a match manager there is no format or difficulty to go by, so the prediction stands.
    if (!director) return predicted;
    int score = predicted;
    // The rate to beat is itself drawn, between 10.5 and 14.5, so equal innings may or may not be
    // cut. A cut takes off 10 to 19 runs.
    if (director->matchFormat == kFullFormat && director->isMyCareerOppoBatting &&
        runRate > Random().Range(10.5f, 14.5f))
        score = predicted - Random().Range(10, 20);
    if (director->innings == Innings::Second && director->playerTeam == TeamRole::Bowling) {
        // Starts again from the prediction, so the chase rule replaces the career cut instead of
        // adding to it, even when no pressure then applies.
        score = predicted;
        if (const auto pressure = PressureOf(director->matchOvers, director->matchDifficulty);
            pressure && runRate > pressure->above)
            score = predicted - Random().Range(pressure->low, pressure->high);
    }
    return score;
}

}  // namespace

// Null means that the bowler is not in the list, for instance because he failed the skill test;
// callers then choose another or do without.
Score::BowlersInfo* AutoScore::GetBowler(const Bowlers& bowlersInfo, int bowlerId) {
    const auto found = std::ranges::find(bowlersInfo, bowlerId, &Score::BowlersInfo::id);
    return found == bowlersInfo.end() ? nullptr : *found;
}

// Searches from a random place for someone other than the current bowler who has overs left.
Score::BowlersInfo* AutoScore::GetNextBowler(const Bowlers& bowlersInfo, int currentBowlerId,
                                             int maxOversPerBowler) {
    // The only case that returns null; it also keeps the modulo below from dividing by zero.
    if (bowlersInfo.empty()) return nullptr;
    const int start = Random().Range(0, static_cast<int>(bowlersInfo.size()));
    for (size_t step = 0; step < bowlersInfo.size(); ++step) {
        Score::BowlersInfo* bowler = bowlersInfo[(start + step) % bowlersInfo.size()];
        if (bowler->id != currentBowlerId && bowler->overs < maxOversPerBowler) return bowler;
    }
    // Nobody fits, so the one at the random start bowls on, though he may be the current bowler or
    // have used up his overs. This keeps an innings going when too few bowlers are eligible.
    return bowlersInfo[start];
}

// Adds one over's extras under a single kind. Two runs or more go to byes. For 0 or 1, the first
// draw may choose wides; if it does not, a second draw decides between no-balls and byes.
void AutoScore::AssignExtras(int runs, Score::Extras& extras) {
    if (runs <= 1 && Random().Range(0, 2) == 0)
        extras.wide += runs;
    else if (runs <= 1 && Random().Range(0, 2) == 0)
        extras.noBall += runs;
    else
        extras.byes += runs;
}

std::string AutoScore::BowledString(int bowlerId, const Players& players) {
    return "[B] " + BowlerOf(bowlerId, players).name;
}
std::string AutoScore::CaughtAndBowledString(int bowlerId, const Players& players) {
    return "[C]&[B] " + BowlerOf(bowlerId, players).name;
}
std::string AutoScore::LBWString(int bowlerId, const Players& players) {
    return "[LBW] " + BowlerOf(bowlerId, players).name;
}
std::string AutoScore::CaughtString(int bowlerId, const Players& players) {
    // The bowler is passed to FielderOf only to be left out, so the catcher differs from him
    // unless nobody else is available.
    return "[C] " + FielderOf(bowlerId, players).name + " [B] " + BowlerOf(bowlerId, players).name;
}
// The keeper is named first, with a random fielder as his partner, and his id goes back through
// `runOutFielder`. The bowler does not appear; his id only keeps him from being that partner.
std::string AutoScore::RunOutString(int bowlerId, const Players& players, int& runOutFielder) {
    const MatchPlayer& keeper = KeeperOf(players);
    runOutFielder = keeper.id;
    return "[RUNOUT] " + keeper.name + "/" + FielderOf(bowlerId, players).name;
}

// Works in two ways. With a stop player it plays on until that player would come in; without one
// it plays to the predicted end, or for five overs in the higher modes. `live` is const, but what
// its members give access to is updated as the balls go by. Both teams' player lists are
// dereferenced at once and must not be null.
void AutoScore::Fill(const FillRequest& request, const LiveInnings& live) {
    const bool stopsAtPlayer = request.stopAtPlayerId.has_value();
    const Players& batting = *request.battingTeam.players;
    const Players& fielding = *request.bowlingTeam.players;

    // 1. How far to play.
    const int ballsLeft = request.totalBalls - live.ballsComplete;
    // Checked before anything is changed. Exactly 30 balls left is refused too, so a five-over run
    // always ends before the innings does.
    if (request.mode >= AutoScoreHelper::FIVEOVERS_AUTOPLAY && ballsLeft <= kFiveOvers) {
        return log::Error("Mode:{} cannot be used when balls remaining is {}(<30)!", request.mode,
                          ballsLeft);
    }
    // With 120 balls in the innings and 48 bowled, this is 72 for a complete innings and 30 for
    // the five-over modes.
    const int toPlay = request.mode >= AutoScoreHelper::FIVEOVERS_AUTOPLAY ? kFiveOvers : ballsLeft;

    // 2. Who bowls.
    const Bowlers bowlers = EligibleBowlers(request.bowlingTeam, live.bowlersInfo, stopsAtPlayer);
    Score::BowlersInfo* bowler = GetBowler(bowlers, live.bowlerId);
    // The bowler already on stays if he is eligible. A replacement is missing only when the list
    // is empty, which the next line reports.
    if (!bowler) bowler = GetNextBowler(bowlers, live.bowlerId, request.maxOversPerBowler);
    if (!bowler) return log::Error("Bowler not found!");

    // 3 and 4. Who bats.
    if (stopsAtPlayer) {
        // In this mode an id of 0 marks an empty end, filled with the id after the partner's and
        // wrapping from 10 to 1. A partner of 4 gives 5; two empty ends become 1 and 2. The ids
        // are only a first choice, since the check against the not-out list below may replace
        // them.
        if (live.strikerId == 0)
            live.strikerId = live.nonStrikerId >= 10 ? 1 : live.nonStrikerId + 1;
        if (live.nonStrikerId == 0)
            live.nonStrikerId = live.strikerId >= 10 ? 1 : live.strikerId + 1;
    }
    InningsPlan plan;
    for (const auto& [id, card] : live.batsmenScore) {
        if (card.isOut)
            ++plan.fallen;
        else
            plan.notOut.push_back(id);
    }
    // Counted afresh from the cards, so the wickets still to fall agree with the batsmen who are
    // really out, whatever the caller passed.
    live.wicketsGone = plan.fallen;
    if (plan.notOut.empty()) return log::Error("Error: No batsmen left!");
    // Goes through pointers so that a replaced striker is already in place when the non-striker is
    // checked; the second choice then takes the new first one into account.
    for (int* end : {&live.strikerId, &live.nonStrikerId}) {
        if (!Holds(plan.notOut, *end))
            *end = GetNotOutBatsmanId(plan.notOut, live.strikerId, live.nonStrikerId);
    }

    // 5 and 6. What the innings will come to.
    AutoScoreHelper::Situation now{.innings = request.innings,
                                   .potentialRunRate = request.potentialRunRate,
                                   .targetScore = request.targetScore,
                                   .curScore = live.scoreTaken,
                                   .totalOvers = request.totalBalls / BALLS_PER_OVER,
                                   .ballsComplete = live.ballsComplete,
                                   .predBalls = toPlay,
                                   .battingTeamRank = request.battingTeam.battingRank,
                                   .mode = request.mode};
    // The helper shares the run rate between the two kinds of player by how many of each remain,
    // so without these counts it would predict almost no further runs.
    for (const MatchPlayer& player : batting) {
        const bool batsman = IsSimulatedBatsman(player);
        ++(batsman ? now.totalBatsmen : now.totalBowlers);
        if (Holds(plan.notOut, player.id))
            ++(batsman ? now.remainingBatsmen : now.remainingBowlers);
    }
    int predicted = 0, endBall = 0, wickets = 0;
    if (stopsAtPlayer) {
        const auto at = std::ranges::find(batting, *request.stopAtPlayerId, &MatchPlayer::id);
        // Turns the index into a place counted from 1. An id that is not in the side gives the
        // size of the side, the same as its last player.
        const int position = static_cast<int>(at - batting.begin()) + (at == batting.end() ? 0 : 1);
        // A first innings has no target, so one is made from overs and rate, rounded up: 20 overs
        // at 7.53 give 151. A chase uses the real target.
        const int interimTarget =
            request.innings == 1 ? static_cast<int>(std::ceil(static_cast<float>(now.totalOvers) *
                                                              request.potentialRunRate))
                                 : request.targetScore;
        predicted =
            AutoScoreHelper::GetInterimPredictedScore(interimTarget, live.scoreTaken, position);
        endBall =
            AutoScoreHelper::GetInterimPredictedBalls(now.totalOvers, live.ballsComplete, position);
        // Two short of the stop player's place in the order, as the older modes counted.
        wickets = position - 2;
    } else {
        const auto result = autoScoreHelper.GetPredictionResults(now);
        predicted = result.score;
        endBall = result.balls;
        wickets = result.wickets;
        // 7. Score pressure.
        predicted = HoldBack(predicted, static_cast<float>(request.targetScore) /
                                            static_cast<float>(now.totalOvers));
    }

    // 8. Extras, an over at a time.
    const int toBowl = endBall - live.ballsComplete;
    int extrasTotal = 0;
    // Extras are a random share of the runs still to come, not of the whole score. Up to a stop
    // player there are none.
    if (!stopsAtPlayer) {
        extrasTotal = static_cast<int>(std::ceil(Random().Range(MIN_EXTRA, MAX_EXTRA) *
                                                 static_cast<float>(predicted - live.scoreTaken)));
    }
    // One piece for each whole over ahead except one, and at least one piece: 60 balls give 9.
    std::vector<int> overExtras = FragmentValues(
        extrasTotal, toBowl >= 12 ? toBowl / BALLS_PER_OVER - 1 : 1, Random().Range(4, 10));
    Random().Shuffle(overExtras);
    // The balls below aim at the score without its extras. From 100 to a predicted 160 with 6
    // extras, the batsmen go to 154 and the extras make up the rest.
    const int stopScore = predicted - extrasTotal;

    // 9 and 10. Who is to bat, and the runs of each ball.
    plan.result.totalWickets = wickets;
    plan.striker = live.strikerId;
    plan.nonStriker = live.nonStrikerId;
    Players candidates = plan.ChooseCandidates(batting);
    // These quotas decide most of the dismissals below: a striker falls once his card reaches his
    // own. One without a quota falls only when the wickets still due outnumber the balls left.
    plan.DealQuotas(candidates, stopScore - live.scoreTaken, live.batsmenScore);
    std::vector<int> byBall =
        LimitFragmentValues(stopScore - live.scoreTaken, toBowl, 6, std::array{5});
    Random().Range(4, 10);  // Drawn and not used, as the older modes drew it.
    Random().Shuffle(byBall);

    // 11 and 12. The balls.
    for (const int end : {live.strikerId, live.nonStrikerId}) {
        live.batsmenScore[end].isOut = false;
        live.batsmenScore[end].isPlaying = true;
    }
    int toGo = wickets - live.wicketsGone, dots = 0;
    bool ended = false;
    size_t next = 0;
    // Counts balls of the whole innings, not of this run, so that the ends of overs fall right
    // when play resumes in the middle of one.
    for (int ball = live.ballsComplete + 1; ball <= endBall && next < byBall.size() && !ended;
         ++ball) {
        live.ballsComplete = ball;
        // Already beyond the aim, so nothing is dealt; without this the cap below would yield
        // negative runs.
        if (stopScore < live.scoreTaken) break;
        ++bowler->balls;
        const int left = endBall - ball;
        // Keeps the score from passing its aim: at 152 with an aim of 154, a 6 becomes 2.
        const int runs = std::min(byBall[next++], stopScore - live.scoreTaken);
        Score::BatsmanScore& card = live.batsmenScore[live.strikerId];
        card.runs += runs;
        ++card.balls;
        live.scoreTaken += runs;
        bowler->runs += runs;
        if (runs >= 6) ++card.sixes;
        // A 5 can arise when the cap above cuts a 6, and it counts as a four.
        if (runs == 4 || runs == 5) ++card.fours;
        // Starts at 0 on each call, so an over that was already under way cannot reach six dots
        // and become a maiden.
        if (runs == 0) ++dots;

        const bool reachedQuota =
            plan.quotas.contains(live.strikerId) && card.runs >= plan.quotas.at(live.strikerId);
        // The second test forces the wickets that are due. With 2 to go and 1 ball left after this
        // one, a wicket falls now; then 1 is due with 0 left, and the last ball takes it.
        if (reachedQuota || left < toGo) {
            toGo = wickets - ++live.wicketsGone;
            ++bowler->wickets;
            card.isOut = true;
            card.isPlaying = false;
            int fielder = 0;
            switch (static_cast<Dismissal>(Random().Range(1, 6))) {
                case Dismissal::Bowled: card.wicketBy = BowledString(bowler->id, fielding); break;
                case Dismissal::CaughtAndBowled:
                    card.wicketBy = CaughtAndBowledString(bowler->id, fielding);
                    break;
                case Dismissal::Lbw: card.wicketBy = LBWString(bowler->id, fielding); break;
                case Dismissal::RunOut:
                    card.wicketBy = RunOutString(bowler->id, fielding, fielder);
                    break;
                case Dismissal::Caught: card.wicketBy = CaughtString(bowler->id, fielding); break;
            }
            if (live.wicketsGone < kMostWickets) {
                // The dismissed batsman leaves the quotas and both lists, so that he can neither
                // be chosen again nor fall twice.
                plan.quotas.erase(live.strikerId);
                std::erase(plan.notOut, live.strikerId);
                std::erase_if(candidates, [&](const MatchPlayer& player) {
                    return player.id == live.strikerId;
                });
                const auto isFree = [&](const MatchPlayer& player) {
                    return player.id != live.nonStrikerId;
                };
                const auto fromCandidates = std::ranges::find_if(candidates, isFree);
                std::optional<int> incoming;
                bool fromList = false;
                // Planned candidates come first. When one or none is left, who may be the
                // non-striker, any other not-out batsman is taken from the cards.
                if (candidates.size() > 1 && fromCandidates != candidates.end()) {
                    incoming = fromCandidates->id;
                } else if (const auto fromNotOut = std::ranges::find_if(
                               plan.notOut, [&](int id) { return id != live.nonStrikerId; });
                           fromNotOut != plan.notOut.end()) {
                    incoming = *fromNotOut;
                    fromList = true;
                }
                // The run ends when the next man in would be the stop player, or when the fallback
                // list yields an unlocked one. `ended` is tested only by the loop, so the rest of
                // this ball, including the end of an over, is still booked.
                if (incoming && stopsAtPlayer) {
                    const auto player = std::ranges::find(batting, *incoming, &MatchPlayer::id);
                    if (!fromList && *incoming == *request.stopAtPlayerId) {
                        log::Error("unlocked player:{} found!",
                                   player == batting.end() ? "" : player->name);
                        ended = true;
                    } else if (fromList && player != batting.end() && player->unlocked) {
                        ended = true;
                    }
                }
                // When the run ends or nobody is left, no new batsman is marked as playing.
                if (incoming && !ended) {
                    live.strikerId = *incoming;
                    live.batsmenScore[live.strikerId].isPlaying = true;
                }
            }
        }
        if (ball % BALLS_PER_OVER == 0 || runs == 1 || runs == 3)
            std::swap(live.strikerId, live.nonStrikerId);

        if (ball % BALLS_PER_OVER == 0) {
            bowler->balls = 0;
            ++bowler->overs;
            if (dots == BALLS_PER_OVER) ++bowler->maidens;
            // One piece is used up for each completed over.
            if (!overExtras.empty()) {
                const int extra = overExtras.front();
                overExtras.erase(overExtras.begin());
                bowler->runs += extra;
                AssignExtras(extra, live.extras);
                // In the other mode the total is added after the loop, so that the comparisons
                // with stopScore see only runs off the bat.
                if (stopsAtPlayer) live.scoreTaken += extra;
            }
            // With one ball or none to come the bowler stays on. His flag is cleared before the
            // search and set afterwards, so it ends up right even if GetNextBowler returns the
            // same man.
            if (left > 1) {
                bowler->isBowling = false;
                if (Score::BowlersInfo* const change =
                        GetNextBowler(bowlers, bowler->id, request.maxOversPerBowler)) {
                    change->precedingBowlerId = bowler->id;
                    change->isBowling = true;
                    bowler = change;
                }
            }
            // Runs to an over as the live scorer gives them, not cut to a whole number.
            if (bowler->overs >= 1)
                bowler->economy =
                    static_cast<float>(bowler->runs) / static_cast<float>(bowler->overs);
            dots = 0;
        }
        // Comes after the over is booked, so a tenth wicket on the sixth ball still completes the
        // bowler's over.
        if (live.wicketsGone > kMostWickets - 1) break;
    }

    // 13.
    if (!stopsAtPlayer) live.scoreTaken += extrasTotal;
    // The bowler may have changed several times, so the caller's id is brought up to date here.
    live.bowlerId = bowler->id;
}

// Rebuilds the cards when the not-out pair and their runs are known. The pair gets a share of the
// balls by wickets: with 3 gone after 60 balls it is 2/5, or 24, and the other 36 go to the
// fallen. Balls are added to the cards, which are therefore expected to start at zero.
void AutoScore::FillGivenTeamScore(const MatchTeam& battingTeam, const MatchTeam& bowlingTeam,
                                   Score::BattingCards& batsmenScore,
                                   Score::BowlingCards& bowlersInfo, int strikerId,
                                   int nonStrikerId, int bowlerId, int scoreTaken, int strikerRuns,
                                   int nonStrikerRuns, int ballsComplete, int wicketsGone,
                                   int maxOversPerBowler, Score::Extras& extras) {
    (void)battingTeam;
    // 1. The not-out pair's balls, shared by their runs; evenly when neither has any.
    const int pairBalls = static_cast<int>(
        std::round(2.0f / static_cast<float>(wicketsGone + 2) * static_cast<float>(ballsComplete)));
    const float share =
        strikerRuns + nonStrikerRuns > 0
            ? static_cast<float>(strikerRuns) / static_cast<float>(strikerRuns + nonStrikerRuns)
            : 0.5f;
    // The striker gets 70% to 100% of his share and the non-striker the rest. Of 24 balls, a share
    // of 0.75 and a draw of 0.8 give him 14, leaving 10.
    const int strikerBalls = static_cast<int>(
        std::round(share * Random().Range(0.7f, 1.0f) * static_cast<float>(pairBalls)));
    for (int ball = 1; ball <= pairBalls; ++ball) {
        Random().Range(0, 7);  // Drawn and not used, as the older modes drew it.
        ++batsmenScore[ball <= strikerBalls ? strikerId : nonStrikerId].balls;
    }
    // 2.
    for (const auto& [id, runs] :
         {std::pair(strikerId, strikerRuns), std::pair(nonStrikerId, nonStrikerRuns)}) {
        Score::BatsmanScore& card = batsmenScore[id];
        // Used for its boundary estimate; it also marks the batsman out, which the two lines after
        // it must undo.
        CloseCard(card, runs);
        card.isOut = false;
        card.isPlaying = true;
    }
    // 3. The fallen batsmen's runs.
    int credited = strikerRuns + nonStrikerRuns;
    std::vector<int> fallen;
    for (const auto& [id, card] : batsmenScore) {
        // Takes the first cards in the order of the container. With too few cards the list is
        // shorter than wicketsGone, which QuotaWalk allows for.
        if (std::ssize(fallen) >= wicketsGone) break;
        if (id != strikerId && id != nonStrikerId) fallen.push_back(id);
    }
    // Without a wicket there is nobody to share the other runs, so they stay uncredited and become
    // extras.
    if (wicketsGone >= 1) {
        const int others = scoreTaken - strikerRuns - nonStrikerRuns;
        credited +=
            QuotaWalk(batsmenScore, fallen, SplitIntoBalls(others, ballsComplete - pairBalls),
                      SplitIntoQuotas(others, wicketsGone));
    }
    // 4. The bowling.
    Bowlers bowlers = EligibleBowlers(bowlingTeam, bowlersInfo, false);
    if (!bowlers.empty()) {
        // May be null when the bowler at work is not eligible; the deal below then ends once the
        // others have used up their overs.
        Score::BowlersInfo* current = GetBowler(bowlers, bowlerId);
        const int remainder = ballsComplete % BALLS_PER_OVER;
        if (current) {
            // He starts with just the balls of the unfinished over.
            current->overs = 0;
            current->balls = remainder;
            current->isBowling = true;
        }
        // Only whole overs are dealt: of 64 balls, 4 belong to the current bowler and 60 are
        // shared out, carrying the whole score.
        const std::vector<int> runs = SplitIntoBalls(scoreTaken, ballsComplete - remainder);
        // The current bowler is passed over here and when the turn moves on, which keeps him in
        // reserve for when the others are done.
        size_t turn = bowlers[0] == current && bowlers.size() > 1 ? 1 : 0;
        size_t nextFallen = 0;
        for (const int value : runs) {
            Score::BowlersInfo* on = turn < bowlers.size() ? bowlers[turn] : current;
            if (!on) break;
            ++on->balls;
            on->runs += value;
            if (on->balls < BALLS_PER_OVER) continue;
            CloseOver(*on, batsmenScore, fallen, nextFallen);
            if (on->overs >= maxOversPerBowler && turn < bowlers.size()) {
                // Steps at least once, as the bowler just finished has no overs left, then skips
                // the current one.
                do ++turn;
                while (turn < bowlers.size() && bowlers[turn] == current);
            }
        }
    }
    // 5.
    BookExtras(scoreTaken - credited, extras);
}

// Rebuilds the cards when only the totals are known. The whole score goes to the fallen batsmen,
// and the ids of the pair and of the bowler are chosen here and handed back through the
// references.
void AutoScore::FillGivenTargetScore(const MatchTeam& battingTeam, const MatchTeam& bowlingTeam,
                                     Score::BattingCards& batsmenScore,
                                     Score::BowlingCards& bowlersInfo, int& strikerId,
                                     int& nonStrikerId, int& bowlerId, int scoreTaken,
                                     int ballsComplete, int wicketsGone, int maxOversPerBowler,
                                     Score::Extras& extras) {
    (void)battingTeam;
    // 1.
    int credited = 0;
    std::vector<int> fallen;
    for (const auto& [id, card] : batsmenScore) {
        if (std::ssize(fallen) >= wicketsGone) break;
        fallen.push_back(id);
    }
    if (wicketsGone >= 1 && !fallen.empty()) {
        strikerId = fallen[0];
        // With a single fallen batsman the non-striker keeps the id that the caller passed.
        if (fallen.size() > 1) nonStrikerId = fallen[1];
        credited = QuotaWalk(batsmenScore, fallen, SplitIntoBalls(scoreTaken, ballsComplete),
                             SplitIntoQuotas(scoreTaken, wicketsGone));
    }
    // 2.
    const Bowlers bowlers = EligibleBowlers(bowlingTeam, bowlersInfo, false);
    if (!bowlers.empty()) {
        size_t turn = 0, nextFallen = 0;
        // A second split of the same score, independent of the batsmen's, so the two sides need
        // not agree ball by ball.
        for (const int value : SplitIntoBalls(scoreTaken, ballsComplete)) {
            // Everyone has bowled his limit; the balls that remain go on no bowler's card.
            if (turn >= bowlers.size()) break;
            Score::BowlersInfo& on = *bowlers[turn];
            // Overwritten with each ball, so the caller is left with the last man to bowl.
            bowlerId = on.id;
            ++on.balls;
            on.runs += value;
            if (on.balls < BALLS_PER_OVER) continue;
            CloseOver(on, batsmenScore, fallen, nextFallen);
            if (on.overs >= maxOversPerBowler) ++turn;
        }
    }
    // 3.
    BookExtras(scoreTaken - credited, extras);
}

}  // namespace game
