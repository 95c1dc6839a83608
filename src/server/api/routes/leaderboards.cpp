/*
 * Answers with ranking tables and with the caller's own place on them, for tournaments, the
 * stadium season and the world cup season. A handler settles which edition is meant, gets a Board
 * for it, and hands that to BoardView for the table or OwnPlaceView for the single place. Both
 * take prizes from the same function and player details from the same view, so a row and the
 * caller's own place agree. The handlers only read: accounts and standings are left as they are.
 */
#include "protocol/run_counts.h"
#include "server/api/boards.h"
#include "server/api/routes.h"
#include "server/api/views.h"

namespace server {
namespace {

constexpr int kPageSize = 25;
constexpr int kShortList = 10;

// The result counts editions relative to the running one: -1 is the one before, 0 the current.
int Shift(const Call& call) {
    return call.query.Flag("previous") ? -1 : 0;
}

/// Pot "0" stands for the current or previous edition of the tournament that the query names.
Pot RequireTournament(const Call& call, const std::string& id) {
    // An id other than "0" already names an edition, so neither potNameId nor the previous flag is
    // looked at.
    if (id != "0") return call.RequirePot(id);
    const auto& pots = call.rules.pots;
    // The value expected here is the pot's key, which ListTournamentNames sends as _id.
    const auto named = std::ranges::find(pots, call.query.Text("potNameId"), &PotRules::key);
    Require(named != pots.end(), "This tournament is not available.");
    return Pot::At(*named, call.now, Shift(call));
}

json::Value ProfileView(const Call& call, const Standing& standing, const Board& board) {
    const Account& player = *call.store.FindAccount(standing.userId);
    // Boards that pay gems get an empty team; on the others the player's tradeable team is shown.
    return json::Object{
        {"_id", player.id},
        {"nickName", player.nickName},
        {"flagId", player.flagId},
        {"selectedAvatarProfilePic", std::to_string(player.avatar)},
        {"vrd_matches", standing.matches},
        {"vrd_wins", standing.wins},
        {"mmr_points", standing.rating},
        {"vrd_myTeamData",
         board.paysGems ? json::Array{} : TeamView(call, player, player.tradeableTeam)},
    };
}

// Places are counted here and not read from the standings, so the ranking has to arrive in order,
// starting at the page's offset.
json::Array Rows(const Call& call, const Board& board, Store::Page page) {
    json::Array rows;
    int place = static_cast<int>(page.Offset());
    for (const Standing& standing : call.store.Ranking(board.id, page)) {
        // The place is raised before it is used: an offset of 25 gives the first row place 26, and
        // an offset of 0 gives it place 1.
        const int prize = PrizeFor(board.prizes, ++place);
        // The prize is sent as coins on either sort of board and repeated as gems on a board that
        // pays gems; elsewhere gems is 0. Points go out twice, as text and as a number.
        rows.push_back(json::Object{
            {"_id", standing.userId},
            {"user_id", ProfileView(call, standing, board)},
            {"position", place},
            {"mmr_points", standing.rating},
            {"points", std::to_string(standing.points)},
            {"qmCoins", standing.points},
            {"coins", std::to_string(prize)},
            {"gems", board.paysGems ? prize : 0},
        });
    }
    return rows;
}

// The season boards leave the picture empty; only the tournament board passes one.
json::Value BoardView(const Call& call, const Board& board, int pageSize,
                      std::string picture = {}) {
    return json::Object{
        {"top_10", Rows(call, board, call.Page("limit", pageSize))},
        {"pots_details", json::Object{{"start_date_time", board.start.ToString()},
                                      {"end_date_time", board.end.ToString()},
                                      {"image", std::move(picture)}}},
        {"leaderboard_details", json::Object{{"start_date_time", board.start.ToString()},
                                             {"end_date_time", board.end.ToString()},
                                             {"prices", json::ToValue(board.prizes)}}},
        {"is_won_leaderboard", HasPaid(board.end, call.now)},
        {"digital_coin", false},
    };
}

// The place comes from the store, since the caller may be far outside the page that Rows would
// show.
json::Value OwnPlaceView(const Call& call, const Board& board) {
    const Standing standing = StandingOn(call, board.id);
    const int place = call.store.PlaceOf(board.id, call.User().id);
    const int prize = PrizeFor(board.prizes, place);
    json::Object points{
        {"_id", standing.userId},
        {"nonVrdLeaderboardId", board.id},
        {"user_id", ProfileView(call, standing, board)},
        {"points", standing.points},
        {"qmCoins", standing.points},
        {"coins", prize},
        {"gems", board.paysGems ? prize : 0},
        {"mmr_points", standing.rating},
        {"totalMatchCount", standing.matches},
        {"totalWinCount", standing.wins},
        {"score", standing.score},
    };
    // Adds the run counts to the same object, so it has to come before points is moved into the
    // answer.
    protocol::WriteRunCounts(standing, points);
    return json::Object{{"userPosition", place}, {"userPoints", std::move(points)}};
}

json::Value ListTournamentNames(Call& call) {
    json::Array names;
    for (const PotRules& pot : call.rules.pots) {
        // Pots of other kinds are left out of the list of names.
        if (pot.kind != PotKind::Tournament) continue;
        names.push_back(json::Object{{"_id", pot.key}, {"name", pot.Name()}});
    }
    return names;
}

json::Value GetTournamentBoard(Call& call) {
    const Pot pot = RequireTournament(call, call.ids[0]);
    return BoardView(call, BoardOf(pot), kPageSize, call.Picture("pots/" + pot.rules->picture));
}

json::Value GetLiveBoard(Call& call) {
    // Returns the bare rows with no dates or prizes around them. The page is fixed at its first
    // ten places by size, with the other page fields left at their defaults.
    return Rows(call, BoardOf(call.RequirePot(call.ids[0])), {.size = kShortList});
}

json::Value GetTournamentPlace(Call& call) {
    // The path holds two ids: the user first, then the tournament. The first must be the caller's
    // own.
    call.RequireSelf(call.ids[0]);
    return OwnPlaceView(call, BoardOf(RequireTournament(call, call.ids[1])));
}

json::Value GetStadiumBoard(Call& call) {
    return BoardView(call, StadiumSeason(call, Shift(call)), kPageSize);
}

json::Value GetStadiumPlace(Call& call) {
    // Skipping the check for the unfilled id shows nobody else's place, because OwnPlaceView works
    // from the call and not from the id in the path.
    if (call.ids[0] != ":userId") call.RequireSelf(call.ids[0]);  // The client sends it unfilled.
    return OwnPlaceView(call, StadiumSeason(call, Shift(call)));
}

json::Value GetWorldCupBoard(Call& call) {
    // Uses the short list as its page size, 10 where the other full boards use 25.
    return BoardView(call, WorldCupSeason(call, Shift(call)), kShortList);
}

json::Value GetWorldCupPlace(Call& call) {
    call.RequireSelf(call.ids[0]);
    return OwnPlaceView(call, WorldCupSeason(call, Shift(call)));
}

}  // namespace

Routes LeaderboardRoutes() {
    return {
        {"GET", "v1/user/getpotsname", ListTournamentNames},
        {"GET", "v2/pots/*/leaderboard", GetTournamentBoard},
        {"GET", "v2/pots/*/leaderboard/live", GetLiveBoard},
        {"GET", "v2/users/*/pots/*/stats", GetTournamentPlace},
        {"GET", "v2/nonvrd/user/leaderboard/all", GetStadiumBoard},
        {"GET", "v2/nonvrd/user/*/leaderboard/stats", GetStadiumPlace},
        {"GET", "v2/nonvrd/user/leagues/leaderboard", GetWorldCupBoard},
        {"GET", "v2/nonvrd/user/*/leaguesLeaderboard/stats", GetWorldCupPlace},
    };
}

}  // namespace server
