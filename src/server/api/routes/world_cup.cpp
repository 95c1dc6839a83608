#include "server/api/boards.h"
#include "server/api/routes.h"
#include "server/rules/holdings.h"

namespace server {
namespace {

constexpr std::size_t kMaxProgressBytes = 500 << 10;
constexpr int kLastPlace = 4;

/// The least that the player's own three-over match and a simulated one take, from the game's
/// save at one to its save at the next. The driver's chase took 153 s, and three wickets falling in
/// three balls still take some 21 s at about 7 s a ball; its simulations took 4.4 s, of which it
/// waited 3 s itself (docs/server.md).
constexpr double kFastestMatchSeconds = 15;
constexpr double kFastestSimulationSeconds = 1.5;

constexpr std::string_view kUnavailable = "This World Cup is not available.";

const Tables::League& RequireLeague(const Call& call, std::string_view id) {
    const auto& leagues = call.rules.tables.cricketLeagues;
    const auto found = std::ranges::find(leagues, id, &Tables::League::_id);
    Require(found != leagues.end(), kUnavailable);
    return *found;
}

CupRun RequireOwnRun(const Call& call, std::string_view id) {
    auto run = call.store.Find<CupRun>(id);
    Require(run && run->userId == call.User().id, "This is not your World Cup.");
    return std::move(*run);
}

void Close(Call& call, std::string_view id, CupRun run) {
    run.closed = true;
    run.progress.clear();
    run.draws.clear();
    call.store.Put(id, run);
}

json::Value RunView(std::string_view id, const Tables::League& league) {
    return json::Object{
        {"leaguesDetails",
         json::Object{{"_id", id}, {"entryFee", league.entryFee}, {"isCompleted", 0}}}};
}

/// The player's match that the game shows next, as its last save has it.
struct CurrentMatch {
    CupStage stage{};
    int fixture = 0;
    std::string teamOne, teamTwo;
};

CurrentMatch RequireCurrentMatch(const CupRun& run) {
    const std::optional<CupProgress> progress = CupProgress::Read(run.progress);
    const CupProgress::Card* match = progress ? progress->CurrentMatch() : nullptr;
    Require(match != nullptr,
            "There is no match of yours to simulate. Please open the World Cup again.");
    return {progress->Stage(), progress->currentFixtureNum, match->teamOneName, match->teamTwoName};
}

/// The fee of a simulation buys the server's draw of the match, which the game then shows, and
/// which the place claimed at the end must agree with. Asked again for the same match, as after
/// an answer that was lost, it gives the same draw for nothing.
json::Value Simulate(Call& call, std::string_view id, CupRun run, const Tables::League& league) {
    const CurrentMatch match = RequireCurrentMatch(run);
    auto drawn = std::ranges::find_if(run.draws, [&](const CupDraw& draw) {
        return draw.stage == static_cast<int>(match.stage) && draw.fixture == match.fixture;
    });
    if (drawn == run.draws.end()) {
        Pay(call.User(), {RewardKind::Gems, league.simFee});
        // The two sides have the same odds in a simulation.
        const bool oneWins = call.random.Range(0, 2) == 0;
        run.draws.push_back({.stage = static_cast<int>(match.stage),
                             .fixture = match.fixture,
                             .teamOne = match.teamOne,
                             .teamTwo = match.teamTwo,
                             .winner = oneWins ? match.teamOne : match.teamTwo});
        drawn = std::prev(run.draws.end());
        ++run.simulations;
        call.store.Put(id, run);
    }
    json::Value view = RunView(id, league);
    view.Set("matchResult", json::Object{{"teamOneName", drawn->teamOne},
                                         {"teamTwoName", drawn->teamTwo},
                                         {"winningTeamName", drawn->winner}});
    return view;
}

/// The client often leaves a run without completing it, so a new entry closes the last.
/// One that was never saved never reached the player, whose game ended before the answer came:
/// the new entry is that same run again, at the fee of the cup now chosen. Its id, and so the
/// computer sides' results that its id draws, stay as they were, so that entering again gives no
/// fresh draw of them.
json::Value Enter(Call& call) {
    const Tables::League& league = RequireLeague(call, call.ids[0]);
    Require(!call.rules.cupFixtures.group.empty(), kUnavailable);
    Account& user = call.User();
    if (auto last = call.store.Find<CupRun>(user.cupRunId)) {
        if (!last->closed && last->progress.empty()) {
            Credit(user.coins, RequireLeague(call, last->leagueId).entryFee);
            Pay(user, {RewardKind::Coins, league.entryFee});
            last->leagueId = league._id;
            last->enteredAt = call.now;
            last->drawsResults = true;
            call.store.Put(user.cupRunId, *last);
            return RunView(user.cupRunId, league);
        }
        if (!last->previousRunId.empty()) call.store.Erase<CupRun>(last->previousRunId);
        last->previousRunId.clear();
        Close(call, user.cupRunId, *last);
    }
    Pay(user, {RewardKind::Coins, league.entryFee});
    // The key of the run's draws ends its id (protocol/cup_draw.h).
    const std::string last =
        std::exchange(user.cupRunId, fmt::format("{}k{:016x}", user.NewId(), call.random.Next()));
    call.store.Put(user.cupRunId, CupRun{.userId = user.id,
                                         .leagueId = league._id,
                                         .enteredAt = call.now,
                                         .drawsResults = true,
                                         .previousRunId = last});
    return RunView(user.cupRunId, league);
}

json::Value PayFee(Call& call) {
    const std::string type = call.query.Text("type");
    if (type == "ENTRY") return Enter(call);
    Fields::Check(type == "SIM" || type == "RESTART", "type");

    const std::string id = call.query.Text("leaguesDetailId");
    CupRun run = RequireOwnRun(call, id);
    Require(!run.closed, "This World Cup is over.");
    const Tables::League& league = RequireLeague(call, run.leagueId);
    const bool simulation = type == "SIM";
    if (simulation && run.drawsResults) return Simulate(call, id, std::move(run), league);
    Pay(call.User(), {RewardKind::Gems, simulation ? league.simFee : league.restartFee});
    if (simulation) {
        ++run.simulations;
        call.store.Put(id, run);
    }
    return RunView(id, league);
}

json::Value GetProgress(Call& call) {
    const auto run = call.store.Find<CupRun>(call.User().cupRunId);
    const bool open = run && !run->closed;
    json::Value row = json::ToValue(open ? RequireLeague(call, run->leagueId)
                                         : call.rules.tables.cricketLeagues.at(0));
    row.Set("leaguesData", open ? run->progress : "");
    return row;
}

void PayPrize(Call& call, const Tables::League& league, int place) {
    const Reward prizes[kLastPlace] = {{RewardKind::Gems, league.firstPrice},
                                       {RewardKind::Coins, league.secondPrice},
                                       {RewardKind::Coins, league.thirdPrice},
                                       {}};
    Grant(call.User(), prizes[place - 1], call.rules, call.random);
    const int points = league.entryFee * call.rules.economy.worldCupPlaceMultiples[place - 1];
    AddSeasonPoints(call, WorldCupSeason(call), points, place == 1);
}

/// Entry and completion are two requests, and the client's word decides the place: a script could
/// send them as fast as it likes. A place is paid only once the run has lasted as long as the
/// matches that it takes, and has been saved as they went, as the game saves it at each of them.
/// A simulated match, paid for in gems, is quick.
void RequirePlayedThrough(const Call& call, const CupRun& run, int place) {
    if (!run.enteredAt) return;
    const int matches = call.rules.economy.worldCupPlaceMatches[place - 1];
    const int simulated = std::min(run.simulations, matches);
    const double least =
        (matches - simulated) * kFastestMatchSeconds + simulated * kFastestSimulationSeconds;
    Require(run.saves >= matches && call.now >= run.enteredAt->AddSeconds(least),
            "This World Cup ended sooner than its matches can be played.");
}

/// The place must be the one that the run's results give, as its final progress shows them.
/// Giving a run up, fourth, needs no results.
void RequireResultsGive(const Call& call, const CupRun& run, std::string_view id, int place) {
    const std::optional<CupProgress> progress =
        CupProgress::Read(call.form.TextOrEmpty("leaguesData", kMaxProgressBytes));
    const std::optional<int> shown =
        progress ? CheckedPlace(*progress, id, run.draws, call.rules.cupFixtures) : std::nullopt;
    Require(shown == place, "This World Cup's results do not give that place.");
}

/// A completion may come twice, and must succeed both times.
json::Value SaveProgress(Call& call) {
    const std::string& id = call.ids[0];
    CupRun run = RequireOwnRun(call, id);
    if (run.closed) return Done();
    if (call.form.Flag("isCompleted")) {
        const int place = call.form.Integer("position", 1, kLastPlace);
        RequirePlayedThrough(call, run, place);
        if (run.drawsResults && place < kLastPlace) RequireResultsGive(call, run, id, place);
        PayPrize(call, RequireLeague(call, run.leagueId), place);
        Close(call, id, std::move(run));
    } else {
        std::string progress = call.form.TextOrEmpty("leaguesData", kMaxProgressBytes);
        if (progress != run.progress) ++run.saves;
        run.progress = std::move(progress);
        call.store.Put(id, run);
    }
    return Done();
}

}  // namespace

Routes WorldCupRoutes() {
    return {
        {"GET", "v2/nonvrd/user/*/cricketLeagues", PayFee},
        {"GET", "v2/nonvrd/user/leagues/list", GetProgress},
        {"POST", "v2/nonvrd/user/*/updateDetail", SaveProgress},
    };
}

}  // namespace server
