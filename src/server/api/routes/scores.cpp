#include <numeric>

#include "engine/core/text.h"
#include "protocol/run_counts.h"
#include "server/api/boards.h"
#include "server/api/games.h"
#include "server/api/routes.h"
#include "server/api/views.h"

namespace server {
namespace {

constexpr int kBallsPerOver = 6;
/// Wides and no-balls are bowled again: a match may have up to this many times its legal balls.
constexpr int kMostDeliveriesPerBall = 2;
constexpr int kMaxRunsOffBall = 50;  ///< Of one entry in the history; a real one is -6 to 12.
/// A six hit with the power-up is worth twelve, and a wicket costs at most a bat card's six.
constexpr int kMostRunsOfBall = 12;
constexpr int kMostLostOnBall = 6;
constexpr int kMaxRunPoints = 1000;
constexpr std::size_t kMaxListBytes = 16 << 10;

/// Less than half of the least time that a real match takes for each of its overs, from its
/// ticket to its score: ten wickets cannot fall in fewer balls, so an innings of a short match is
/// bowled nearly whole, and a ball takes about seven seconds (docs/server.md).
constexpr double kFastestSecondsPerOver = 20;
/// A win by default needs a ball bowled before the opponent left.
constexpr double kFastestDefaultSeconds = 5;

/// One player's own account of a match.
struct Report {
    int score = 0;
    protocol::RunCounts runs;
    int wicketsTaken = 0, powerUpsUsed = 0;
    bool won = false, byDefault = false, abandoned = false;
    std::string botName;
};

/// In a duel whose other stake went back there is nothing to win, and this one goes back too.
bool IsVoidFor(const Game& game, const Seat& seat) {
    return game.stake > 0 && std::ranges::any_of(game.seats, [&](const Seat& other) {
               return &other != &seat && other.refunded && !other.invited;
           });
}

/// The deliveries that a match of that many overs can hold, extras included.
int MostBalls(int overs) {
    return std::max(1, overs) * kBallsPerOver * kMostDeliveriesPerBall;
}

/// No total is sent, only what each ball added; an unplayed ball is empty.
int SumRuns(const json::Value& balls, int mostBalls) {
    if (balls.IsNull()) return 0;
    Fields::Check(balls.IsArray() && std::ssize(balls.AsArray()) <= mostBalls, "runs");
    int total = 0;
    for (const json::Value& ball : balls.AsArray()) {
        if (ball.ToText().empty()) continue;
        const auto runs = engine::text::ToInt(ball.ToText());
        Fields::Check(runs && -kMaxRunsOffBall <= *runs && *runs <= kMaxRunsOffBall, "runs");
        total += *runs;
    }
    // What the balls of the match could have made, however each was scored.
    Fields::Check(-kMostLostOnBall * mostBalls <= total && total <= kMostRunsOfBall * mostBalls,
                  "runs");
    return total;
}

Report ReadReport(const Fields& form, int overs) {
    const int mostBalls = MostBalls(overs);
    const auto count = [&](std::string_view name) { return form.IntegerOr(name, 0, mostBalls, 0); };
    Report report{
        .score = SumRuns(form.Json("runs", kMaxListBytes), mostBalls),
        .runs = {.six = count("six"),
                 .four = count("four"),
                 .three = count("three"),
                 .two = count("two"),
                 .one = count("one"),
                 // The client takes dismissals off this count, and can overshoot.
                 .dot = std::max(0, form.IntegerOr("dot", -mostBalls, mostBalls, 0))},
        .wicketsTaken = count("wicket_taken"),
        .powerUpsUsed = count("used2x"),
        .won = form.Flag("win_status"),
        .byDefault = form.Flag("dl_method"),
        .abandoned = form.Flag("isAbandoned"),
        .botName = Fields(form.Json("game", kMaxListBytes)).TextOrEmpty("botName"),
    };
    const protocol::RunCounts& runs = report.runs;
    Fields::Check(runs.six + runs.four + runs.three + runs.two + runs.one <= mostBalls, "one");
    return report;
}

/// Books one seat's report, once.
class Settlement {
public:
    Settlement(Call& call, Game& game, Pot pot)
        : call(call),
          user(call.User()),
          tables(call.rules.tables),
          game(game),
          seat(*game.SeatOf(user.id)),
          pot(std::move(pot)),
          report(ReadReport(call.form, game.overs)) {}

    json::Value Run() {
        Judge();
        if (report.abandoned || IsVoid()) {
            RefundSeat(call, game, seat);
        } else if (pot.rules->kind != PotKind::Practice) {
            RequirePlayedLongEnough();
            BookCareer();
            if (pot.rules->kind == PotKind::Stadium) BookStadiumMatch();
            if (pot.rules->kind == PotKind::Tournament) BookTournamentMatch();
            if (report.won && game.stake > 0) PayWinner();
        }
        return Answer();
    }

private:
    /// The client decides the match; the server only sees to it that no game has two winners.
    void Judge() {
        seat.opponentName = report.botName;
        for (const Seat& other : game.seats) {
            if (&other == &seat) continue;
            seat.opponentName = call.store.FindAccount(other.userId)->nickName;
            if (other.won) report.won = report.abandoned = false;
            // The other said the game never got going and took its stake back: nobody has won it.
            if (other.IsSettled() && other.refunded) report.won = false;
        }
        // A bot never leaves: whoever says so walked out on it, and has lost.
        if (AgainstBot() && std::exchange(report.abandoned, false)) report.won = false;
        if (report.abandoned || IsVoid()) report.won = false;
        seat.won = report.won;
        seat.byDefault = report.won && report.byDefault;
        seat.score = averageScore = report.score;
    }

    bool AgainstBot() const { return game.seats.size() == 1; }

    /// A script could report results as fast as it can send them; a player cannot play them so
    /// fast. Only a stake that goes back comes at once, so every booked result waits, however it
    /// was reported. A person who left early gives the other a result sooner: after a ball.
    void RequirePlayedLongEnough() const {
        const bool leftEarly = report.byDefault || call.form.Flag("isAbandoned");
        const double least = leftEarly && !AgainstBot() ? kFastestDefaultSeconds
                                                        : game.overs * kFastestSecondsPerOver;
        Require(call.now >= game.startedAt.AddSeconds(least),
                "This match ended sooner than it can be played. Please play it to its end.");
    }

    bool IsVoid() const { return IsVoidFor(game, seat); }

    int RatingChange() const {
        return report.won ? tables.xp_mmr_config.mmr_win : tables.xp_mmr_config.mmr_lose;
    }

    void BookCareer() {
        Career& career =
            pot.rules->UsesTradeableCards() ? user.tradeableCareer : user.stadiumCareer;
        ++career.matches;
        career.wins += report.won;
        Credit(career.runs, std::max(0, report.score));
        Credit(career.sixes, report.runs.six);
        Credit(career.fours, report.runs.four);
        Credit(career.wickets, report.wicketsTaken);
        career.streak = report.won ? career.streak + 1 : 0;
        career.highestStreak = std::max(career.highestStreak, career.streak);
        career.bestScore = std::max(career.bestScore, report.score);
        const Tables::Rating& rating = tables.xp_mmr_config;
        AddExperience(user, report.won ? rating.xp_win : rating.xp_lose, call.rules);
    }

    void BookStadiumMatch() {
        Credit(user.rating, RatingChange());
        user.powerUps -= std::min(user.powerUps, report.powerUpsUsed);

        auto& progress = MissionsOf(user, call.now).progress;
        Credit(progress["matches"], 1);
        Credit(progress["wins"], report.won);
        Credit(progress["runs"], std::max(0, report.score));
        Credit(progress["sixes"], report.runs.six);
        Credit(progress["fours"], report.runs.four);

        const int coins = report.won ? WinnersShare(*pot.rules, game.stake) : 0;
        Credit(user.coinsWon, coins);
        AddSeasonPoints(call, StadiumSeason(call), coins, report.won);
        if (report.won && user.bagSlots.size() < kBagSlots) {
            // The first bag is always the cheapest, which the tutorial opens with gems.
            bagGrade =
                user.stadiumCareer.wins == 1 ? 0 : DrawWeighted(pot.rules->bagOdds, call.random);
            user.bagSlots.push_back({.id = user.NewId(), .grade = *bagGrade});
        }
    }

    int MatchPoints() const {
        const Tables::Points& worth = tables.tournamentPoints;
        if (seat.byDefault) return std::max(0, averageScore) + worth.dlVictory;
        return std::clamp(report.score * worth.ones, 0, kMaxRunPoints) +
               report.runs.four * worth.fours + report.runs.six * worth.six +
               report.wicketsTaken * worth.wicket + (report.won ? worth.victory : 0);
    }

    void BookTournamentMatch() {
        if (std::exchange(seat.invited, false)) {
            const int limit = pot.rules->matchLimit;
            Require(limit == 0 || call.store.FindEntry(pot.id, user.id).value_or(0) < limit,
                    "You have played all your matches in this tournament.");
            call.store.AddToEntry(pot.id, user.id, 1);
        }
        Standing standing = StandingOn(call, pot.id);
        if (standing.matches > 0) averageScore = standing.score / standing.matches;
        seat.points = MatchPoints();
        if (HasPaid(pot.end, call.now)) return;

        std::vector<int>& best = standing.bestMatches;
        best.insert(std::ranges::upper_bound(best, seat.points, std::greater()), seat.points);
        if (pot.rules->bestOf > 0 && std::ssize(best) > pot.rules->bestOf) best.pop_back();
        standing.points = std::reduce(best.begin(), best.end());
        Credit(standing.rating, RatingChange());
        ++standing.matches;
        standing.wins += report.won;
        standing.score += report.score;
        standing += report.runs;
        call.store.SaveStanding(BoardOf(pot), standing, call.now);
    }

    void PayWinner() {
        prize = WinnersShare(*pot.rules, game.stake);
        Credit(PurseFor(user, *pot.rules), prize);
        json::Value entry = WinningEntry(pot.id, pot.rules->Name(), prize, call.now);
        entry.Set(AgainstBot() ? "botName" : "opponentName", seat.opponentName);
        call.store.AddWinning(user.id, pot.rules->IsBattle() ? "battle" : "nonvrd", entry);
    }

    json::Value Answer() const {
        const Standing standing = StandingOn(call, pot.id);
        const bool battle = pot.rules->IsBattle();
        const double dollars = battle ? prize / double{kPointsPerDollar} : 0;
        json::Object scoreData{{"win_status", report.won},
                               {"score", report.score},
                               {"avg_score", averageScore},
                               {"points", seat.points},
                               {"wicket_taken", report.wicketsTaken},
                               {"vrd_level", user.level},
                               {"current_vrd_xps", user.xp},
                               {"levelUpKitbag", user.levelUpBags > 0}};
        protocol::WriteRunCounts(report.runs, scoreData);
        return json::Object{
            {"userScoreData", std::move(scoreData)},
            {"userPotScoreData",
             json::Object{
                 {"points", standing.points},
                 {"mmr_points",
                  pot.rules->kind == PotKind::Tournament ? standing.rating : user.rating},
                 {"totalMatchConnected", call.store.FindEntry(pot.id, user.id).value_or(0)}}},
            {"getMatchCoin", json::Object{{"vorlin_points", battle ? prize : 0}}},
            // In a stadium `paidAmount` is what was won, not what was paid.
            {"userPriceData",
             json::Object{{"paidAmount", battle ? game.stake / kPointsPerDollar : prize},
                          {"price", dollars},
                          {"winning_amount", dollars}}},
            {"nonVrdWallet", WalletView(user)},
            {"kitBagData", json::Object{{"status", bagGrade.has_value()},
                                        {"kitbagType", bagGrade.value_or(0) + 1}}},
            {"userMmr", user.rating},
            {"user2xPowerUp", user.powerUps},
        };
    }

    Call& call;
    Account& user;
    const Tables& tables;
    Game& game;
    Seat& seat;
    Pot pot;
    Report report;
    int averageScore = 0;
    int prize = 0;
    std::optional<int> bagGrade;
};

json::Value UploadScore(Call& call) {
    Game& game = *call.ticket;
    Require(game.potId == call.ids[0], "This match belongs to another tournament.");
    Require(game.state == GameState::Running, "This match was not played.");
    Seat& seat = *game.SeatOf(call.User().id);
    if (seat.IsSettled()) return seat.result;

    const Pot pot = call.RequirePot(game.potId);
    Settlement settlement(call, game, pot);  // Refuses a report that cannot be true.
    // It was taken for interrupted, but had been played to its end. In a duel the other stake
    // went back too, and the match stays void for both.
    if (seat.refunded && !seat.invited && !IsVoidFor(game, seat)) {
        seat.refunded = false;
        ChargeSeat(call, game, pot);
    }
    seat.result = settlement.Run();
    return seat.result;
}

/// The longest text of a field that a report keeps: enough for a score upload and its answer.
constexpr std::size_t kMaxReportFieldBytes = 4 << 10;
/// Older reports of the user make way for newer ones.
constexpr std::size_t kMaxReportsPerUser = 10;

/// Cuts a text to at most that many bytes, and never inside a character.
std::string Shortened(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

json::Value KeepReport(Call& call, const std::string& id, FailureReport report) {
    for (const std::string_view name : {"gameId", "reqData", "resdata", "encyptedResData",
                                        "requestUrl", "error", "attemptNumber"}) {
        if (call.form.Has(name)) {
            report.fields.Set(
                name, Shortened(call.form.TextOrEmpty(name, kMaxListBytes), kMaxReportFieldBytes));
        }
    }
    report.fields.Set("_id", id);
    std::vector<std::string> kept = call.store.FailureReportsOf(report.userId);
    std::erase(kept, id);
    for (std::size_t i = 0; i + kMaxReportsPerUser <= kept.size(); ++i)
        call.store.Erase<FailureReport>(kept[i]);
    call.store.Put(id, report);
    return report.fields;
}

/// One report for each seat, so that they cannot pile up.
json::Value ReportFailure(Call& call) {
    const Game& game = RequireOwnGame(call, call.form.Text("gameId"));
    return KeepReport(call, game.id + call.User().id, {.userId = call.User().id});
}

json::Value UpdateFailureReport(Call& call) {
    auto report = call.store.Find<FailureReport>(call.ids[1]);
    Require(report && report->userId == call.User().id, "This is not one of your reports.");
    return KeepReport(call, call.ids[1], std::move(*report));
}

}  // namespace

Routes ScoreRoutes() {
    return {
        {"POST", "v2/pots/*/updatescore", UploadScore, Access::Ticket},
        {"POST", "v2/nonvrd/pots/*/updatescore", UploadScore, Access::Ticket},
        {"POST", "v2/nonvrd/practise/pots/*/updatescore", UploadScore, Access::Ticket},
        {"POST", "v2/onevsone/pots/*/updatescore", UploadScore, Access::Ticket},
        {"POST", "v2/pots/*/failover", ReportFailure},
        {"PUT", "v2/pots/*/failover/*", UpdateFailureReport},
    };
}

}  // namespace server
