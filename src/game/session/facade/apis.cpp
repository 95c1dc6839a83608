/*
 * Builds endpoint addresses from the base address in the current settings. Each endpoint method
 * hands a path template to Url, which encodes the values through PathValue and fills them in;
 * optional parameters are added afterwards with AddQuery. The settings are read on each call, so
 * no address is cached here.
 */
#include "game/session/facade/apis.h"

#include "engine/core/text.h"
#include "game/session/store/data_bank_manager.h"
#include "protocol/settings.h"

namespace game {
namespace {

// The current season is what the plain address means; an earlier one adds "?previous=true".
std::string OfSeason(std::string url, bool isCurrent) {
    if (!isCurrent) APIs::AddQuery(url, "previous", "true");
    return url;
}

}  // namespace

// Compares addresses in order: if live and staging are the same, the answer is Live, and an
// address that matches neither counts as Development.
APIs::ApiServers APIs::GetCurrentApiServer() {
    const protocol::Settings& settings = protocol::Settings::Current();
    if (settings.apiUrl == settings.liveApiUrl) return ApiServers::Live;
    return settings.apiUrl == settings.stagingApiUrl ? ApiServers::Staging
                                                     : ApiServers::Development;
}

const std::string& APIs::BaseAddress() {
    return protocol::Settings::Current().apiUrl;
}

// Returns early for dots, so that the percent sign of "%2E" is not itself encoded again.
std::string APIs::PathValue(std::string_view value) {
    // A segment of dots alone would climb the path.
    if (value == "." || value == "..") return text::Replace(value, ".", "%2E");
    return text::PercentEncode(value);
}

void APIs::AddQuery(std::string& url, std::string_view name, std::string_view value) {
    if (value.empty()) return;
    // The first parameter gets "?" and later ones "&", judged by whether the address already has a
    // "?". Only the value is encoded, so the name must already be fit for an address.
    url += fmt::format("{}{}={}", text::Contains(url, "?") ? '&' : '?', name,
                       text::PercentEncode(value));
}

void APIs::AddQuery(std::string& url, std::string_view name, int value) {
    // The string made here selects the text overload, which does the adding.
    if (value > 0) AddQuery(url, name, std::to_string(value));
}

std::string APIs::LeaderboardLive(std::string_view potID) {
    // The template is checked only at run time: with fewer values than "{}" places, fmt throws.
    return Url("api/v2/pots/{}/leaderboard/live", potID);
}

std::string APIs::WorldCupLeaderboard(bool isCurrentTournament) {
    return OfSeason(Url("api/v2/nonvrd/user/leagues/leaderboard"), isCurrentTournament);
}

std::string APIs::WorldCupLeaderboardStats(bool isCurrentTournament, std::string_view userID) {
    return OfSeason(Url("api/v2/nonvrd/user/{}/leaguesLeaderboard/stats", userID),
                    isCurrentTournament);
}

std::string APIs::WorldCupDeductFees(WorldCupDeductType type, std::string_view difficultyId,
                                     std::string_view leagueId) {
    if (type == WorldCupDeductType::Entry) {
        return Url("api/v2/nonvrd/user/{}/cricketLeagues?type=ENTRY", difficultyId);
    }
    // The type is put into the template as fixed text, and a Rematch goes out as RESTART. An entry
    // has returned above, so its address carries no league.
    return Url("api/v2/nonvrd/user/{}/cricketLeagues?type={}&leaguesDetailId={}", difficultyId,
               type == WorldCupDeductType::Simulate ? "SIM" : "RESTART", leagueId);
}

std::string APIs::WorldCupSetPlayerData(std::string_view worldCupTournamentId) {
    return Url("api/v2/nonvrd/user/{}/updateDetail", worldCupTournamentId);
}

std::string APIs::VrdPotWinnings(GameMode gameMode) {
    return Url("api/v1/user/potwinnings?type={}", DataBankManager::GetTournamentCategory(gameMode));
}

std::string APIs::PayEntryFee(std::string_view potId) {
    return Url("api/v2/pots/{}/pay/entryfee", potId);
}

std::string APIs::IsAbandoned(std::string_view potId) {
    return Url("api/v2/game/{}/IsAbandoned", potId);
}

std::string APIs::GetOneVsOneRoomDetails(std::string_view roomCode) {
    return Url("api/v2/onevsone/user/{}/details", roomCode);
}

}  // namespace game
