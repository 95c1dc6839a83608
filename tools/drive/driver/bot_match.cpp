/*
 * Fetches the running pots, puts a changed copy of the chosen one into the session and starts
 * matchmaking. Each wait steps the game through `Await`, which gives up after 60 seconds and says
 * what was on the screen.
 */
#include "drive/driver/bot_match.h"

#include "drive/driver/sight.h"
#include "drive/driver/stepped_game.h"
#include "engine/core/json_records.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/records/tournament_group.h"
#include "game/tournaments/results/next_match.h"

namespace drive {
namespace {

using namespace game;

void Await(SteppedGame& game, std::string_view what, const std::function<bool()>& condition) {
    constexpr float kLimitSeconds = 60;
    if (!game.RunUntil(condition, kLimitSeconds))
        throw Failure(fmt::format("no {} came; {}", what, sight::Summary()));
}

}  // namespace

Tournament FetchPot(SteppedGame& game, std::string_view name) {
    const Pending<APIResponse> list;
    ServerManager::Instance->GetTournaments(list);
    Await(game, "list of pots", [&] { return list.IsReady(); });
    const auto pots = json::Read<TournamentGroup>(list.await_resume().ResponseData);
    const std::optional<Tournament> pot = FindBy(pots.ongoing, &Tournament::name, name);
    if (!pot) throw Failure("no pot of that name is running");
    return *pot;
}

void EnterBotMatch(SteppedGame& game, std::string_view potName, int overs) {
    Tournament pot = FetchPot(game, potName);
    // `pot` is a copy, so these changes reach the game only through the session data stored below,
    // before matchmaking loads.
    pot.bot_timing = 1;
    if (overs > 0) pot.overs = overs;
    DataBankManager::Instance()->EncryptSessionTournamentData(pot);
    DataBankManager::Instance()->SetGameMode(pot.GetGameMode());

    if (pot.GetGameMode() == GameMode::VRD) {
        // The server's answer also unlocks the team's special shots.
        StartDetached(
            next_match::CheckTeam([](bool) {}, [](const auto&) { next_match::LoadMatchmaking(); }));
    } else {
        next_match::LoadMatchmaking();
    }
    // Remembers a match that is still standing, so that the wait below ends only when that one is
    // gone and an instance is there.
    const Ref<MatchManager> last = MatchManager::Instance;
    Await(game, "match", [&] { return MatchManager::Instance && !last; });
}

}  // namespace drive
