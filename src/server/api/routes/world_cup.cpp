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

const Tables::League& RequireLeague(const Call& call, std::string_view id) {
    const auto& leagues = call.rules.tables.cricketLeagues;
    const auto found = std::ranges::find(leagues, id, &Tables::League::_id);
    Require(found != leagues.end(), "This World Cup is not available.");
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
    call.store.Put(id, run);
}

json::Value RunView(std::string_view id, const Tables::League& league) {
    return json::Object{
        {"leaguesDetails",
         json::Object{{"_id", id}, {"entryFee", league.entryFee}, {"isCompleted", 0}}}};
}

/// The client often leaves a run without completing it, so a new entry closes the last.
/// One that was never saved never reached the player, whose game ended before the answer came.
json::Value Enter(Call& call) {
    const Tables::League& league = RequireLeague(call, call.ids[0]);
    Account& user = call.User();
    if (const auto last = call.store.Find<CupRun>(user.cupRunId)) {
        if (!last->closed && last->progress.empty())
            Credit(user.coins, RequireLeague(call, last->leagueId).entryFee);
        Close(call, user.cupRunId, *last);
    }
    Pay(user, {RewardKind::Coins, league.entryFee});
    user.cupRunId = user.NewId();
    call.store.Put(user.cupRunId,
                   CupRun{.userId = user.id, .leagueId = league._id, .enteredAt = call.now});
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

/// A completion may come twice, and must succeed both times.
json::Value SaveProgress(Call& call) {
    const std::string& id = call.ids[0];
    CupRun run = RequireOwnRun(call, id);
    if (run.closed) return Done();
    if (call.form.Flag("isCompleted")) {
        const int place = call.form.Integer("position", 1, kLastPlace);
        RequirePlayedThrough(call, run, place);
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
