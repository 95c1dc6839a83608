#include "server/api/boards.h"
#include "server/api/routes.h"
#include "server/rules/holdings.h"

namespace server {
namespace {

constexpr std::size_t kMaxProgressBytes = 500 << 10;
constexpr int kLastPlace = 4;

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
    call.store.Put(user.cupRunId, CupRun{.userId = user.id, .leagueId = league._id});
    return RunView(user.cupRunId, league);
}

json::Value PayFee(Call& call) {
    const std::string type = call.query.Text("type");
    if (type == "ENTRY") return Enter(call);
    Fields::Check(type == "SIM" || type == "RESTART", "type");

    const std::string id = call.query.Text("leaguesDetailId");
    const CupRun run = RequireOwnRun(call, id);
    Require(!run.closed, "This World Cup is over.");
    const Tables::League& league = RequireLeague(call, run.leagueId);
    Pay(call.User(), {RewardKind::Gems, type == "SIM" ? league.simFee : league.restartFee});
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

/// A completion may come twice, and must succeed both times.
json::Value SaveProgress(Call& call) {
    const std::string& id = call.ids[0];
    CupRun run = RequireOwnRun(call, id);
    if (run.closed) return Done();
    if (call.form.Flag("isCompleted")) {
        PayPrize(call, RequireLeague(call, run.leagueId),
                 call.form.Integer("position", 1, kLastPlace));
        Close(call, id, std::move(run));
    } else {
        run.progress = call.form.TextOrEmpty("leaguesData", kMaxProgressBytes);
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
