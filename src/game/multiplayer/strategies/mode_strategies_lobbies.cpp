/*
 * Builds what a mode publishes about its room and the query with which it looks for one. Values go
 * out as C0, C1 and so on, by their place in the list given to Publish, and a mode's filter names
 * them by those keys, so the two methods must change together. The lobby name divides players
 * before a filter is applied; where the filter is empty, the name alone decides. The session is
 * read afresh through DataBankManager at each call.
 */
#include "game/multiplayer/strategies/mode_strategies.h"

#include "engine/core/text.h"
#include "game/session/facade/apis.h"
#include "game/session/store/data_bank_manager.h"
#include "protocol/lobbies.h"
#include "protocol/room_values.h"

namespace game {
namespace {

/// The strongest team there can be; in a normalised pot any strength is a match.
constexpr int kTopStrength = 84;
constexpr int kTopBatPower = 100;

const ORVA_UserData& User() {
    return DataBankManager::Instance()->User();
}
const Tournament& Pot() {
    return DataBankManager::Instance()->Pot();
}
// Returns a copy, since the fallback for a team without card properties is a temporary.
BatCardProperties Bat() {
    return User().vrd_myTeamBatData.cardProperties.value_or(BatCardProperties{});
}
// The enumerator's own name becomes part of lobby names, so renaming one moves its players to
// another lobby.
std::string ServerKind() {
    return enums::Name(APIs::GetCurrentApiServer());
}

/// Without any in the configuration, only an exact match will do.
MatchMakingControllerV1 Bands() {
    // Only the first entry of the configuration counts; later ones are ignored.
    const auto& bands = DataBankManager::Instance()->Config().matchMakingController_v1;
    return bands.empty() ? MatchMakingControllerV1{} : bands.front();
}

/// Names the values "C0", "C1" and so on, and shows them all to the lobby.
void Publish(protocol::RoomOptions& options, const std::vector<protocol::RoomValue>& values) {
    // Both are emptied first, or keys from an earlier call with a longer list would stay on the
    // room.
    options.properties.clear();
    options.lobbyProperties.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = fmt::format("C{}", i);
        options.properties[key] = values[i];
        options.lobbyProperties.push_back(key);
    }
}

// Both ends are included: C0 with 8 and 13 gives "C0 >= 8 AND C0 <= 13".
std::string Within(std::string_view key, int low, int high) {
    return fmt::format("{0} >= {1} AND {0} <= {2}", key, low, high);
}

/// Ends the first query and adds three more, each looser than the last.
std::string CardRankTiers(const MatchMakingControllerV1& bands) {
    // The semicolons part the queries, so the level, rating and strength tests before the first
    // one bind only the first query. With power 60, offsets 5 and 10, and category 3, the first
    // ends in C3 from 55 to 70; the second asks for C3 from 0 to 100 and C4 = 3, the third for C4
    // from 2 to 4, the last for C4 from 1 to 5.
    const int power = std::max(Bat().player_1_bat_power, Bat().player_2_bat_power);
    const int category = User().GetMyTeamMaxPlayerCardCategory();
    return fmt::format(" AND {};{} AND C4 = {};{};{}",
                       Within("C3", power - bands.bat_min_power, power + bands.bat_max_power),
                       Within("C3", 0, kTopBatPower), category,
                       Within("C4", category - 1, category + 1),
                       Within("C4", category - 2, category + 2));
}

}  // namespace

// C0 is the level, C1 the rating, C2 the strength, C3 the bat power and C4 the card category; the
// filter counts on this order.
void IVrd::GetCustomRoomOptions(protocol::RoomOptions& options) const {
    Publish(options, {GetLevel(), Pot().mmr_points, GetMyTeamStrength(), Bat().player_1_bat_power,
                      User().GetMyTeamMaxPlayerCardCategory()});
    // C3 and C4 stay on the room but are hidden from the lobby; the filter leaves them out under
    // the same condition.
    if (!Bands().match_card_rank) options.lobbyProperties = {"C0", "C1", "C2"};
}

std::string IVrd::GetLobbyName() const {
    return fmt::format("Lobby_{}_VRD_{}", ServerKind(), Pot().name);
}

std::string IVrd::GetSQLLobbyFilter() const {
    // The lower offsets are subtracted here: level 10 with offsets 2 and 3 accepts 8 to 13.
    const MatchMakingControllerV1 bands = Bands();
    const int level = GetLevel(), rating = Pot().mmr_points, strength = GetMyTeamStrength();
    std::string filter = fmt::format(
        "{} AND {} AND {}", Within("C0", level - bands.level_min, level + bands.level_max),
        Within("C1", rating - bands.mmr_min, rating + bands.mmr_max),
        Pot().is_normalize ? Within("C2", 0, kTopStrength)
                           : Within("C2", strength - bands.team_min, strength + bands.team_max));
    // Has to come last, because the tiers begin by extending the query built so far.
    if (bands.match_card_rank) filter += CardRankTiers(bands);
    log::Info("{}", filter);
    return filter;
}

void IOneVsOne::GetCustomRoomOptions(protocol::RoomOptions& options) const {
    // C0 holds the code or the amount, depending on the room type; the filter makes the same test,
    // so it compares C0 with a code only where C0 is one.
    if (Pot().GetOneVsOneRoomType() == RoomType::Private) {
        Publish(options, {Pot().room_code});
    } else {
        Publish(options, {Pot().paidAmount});
    }
}

std::string IOneVsOne::GetLobbyName() const {
    return protocol::OneVsOneLobby(ServerKind(), Pot().roomType, Pot().name);
}

std::string IOneVsOne::GetSQLLobbyFilter() const {
    if (Pot().GetOneVsOneRoomType() != RoomType::Private) return "";
    // The code is typed, or comes from a link: with its quotes doubled it stays one text.
    const std::string filter = fmt::format("C0 = '{}'", text::Replace(Pot().room_code, "'", "''"));
    // Passed as an argument and not as the format, so braces in a typed code are plain text.
    log::Info("{}", filter);
    return filter;
}

void INonVrd::GetCustomRoomOptions(protocol::RoomOptions& options) const {
    // With no rating in between, the strength is C1 here, not C2 as in IVrd.
    Publish(options, {GetLevel(), GetMyTeamStrength()});
}

std::string INonVrd::GetLobbyName() const {
    return fmt::format("Lobby_{}_NonVRD_{}", ServerKind(), Pot().name);
}

std::string INonVrd::GetSQLLobbyFilter() const {
    const MatchMakingControllerV1 bands = Bands();
    const int level = GetLevel(), strength = GetMyTeamStrength();
    // Here the lower offsets are signed, so they are added.
    return fmt::format("C0 BETWEEN {} AND {} AND C1 BETWEEN {} AND {}", level + bands.level_min,
                       level + bands.level_max, strength + bands.team_min,
                       strength + bands.team_max);
}

void IPracticeMode::GetCustomRoomOptions(protocol::RoomOptions& options) const {
    Publish(options, {std::string("PRACTICE")});
}
// One lobby for all, whatever the server or pot.
std::string IPracticeMode::GetLobbyName() const {
    return "Lobby_PracticeMode";
}
std::string IPracticeMode::GetSQLLobbyFilter() const {
    return "";
}

// The rating is published, but the empty filter does not narrow by it.
void IPlaystore::GetCustomRoomOptions(protocol::RoomOptions& options) const {
    Publish(options, {GetMMR()});
}
std::string IPlaystore::GetLobbyName() const {
    return "Lobby_Playstore_" + Pot().name;
}
std::string IPlaystore::GetSQLLobbyFilter() const {
    return "";
}

}  // namespace game
