/*
 * Turns the lookups and changes of one request into SQL inside a single transaction. Accounts and
 * games pass through in-memory maps: a lookup by column finds an id, the id leads to the one
 * loaded object, callers change it in place, and Commit compares it with its stored text. Entries,
 * standings, winnings and keyed records skip the maps and are read and written at once. Searches
 * therefore see the columns as last written, not changes still held in a loaded account or game.
 * Nothing lasts unless Commit is reached.
 */
#include "server/store/store.h"

#include "server/rules/player_names.h"

namespace server {

// An added account or game has an empty stored text, which no JSON equals, so it is written even
// if nobody touched it again. One that was only read gives the same text and costs no write.
void Store::Commit() {
    for (const auto& [id, account] : accounts) {
        const std::string text = json::Write(account.value);
        if (text != account.storedText) WriteAccount(account.value, text);
    }
    for (const auto& [id, game] : games) {
        const std::string text = json::Write(game.value);
        if (text != game.storedText) WriteGame(game.value, text);
    }
    transaction.Commit();
}

// The pointer stays good while other records are loaded, since a map does not move its nodes. A
// second lookup of an id gives the same object, with the changes made so far.
template <typename T>
T* Store::Load(std::map<std::string, Loaded<T>>& loaded, const char* sql, const std::string& id) {
    if (const auto found = loaded.find(id); found != loaded.end()) return &found->second.value;
    auto text = database.Text(sql, {id});
    if (!text) return nullptr;
    // Braces evaluate from left to right, so the text is parsed before it is moved away.
    return &(loaded[id] = {json::Read<T>(*text), std::move(*text)}).value;
}

Account* Store::FindAccount(const std::string& id) {
    // Asked before Load, which puts the account in the map. Only the first read notes the token
    // hash; a later one could note a hash that this request has already changed. An added account
    // is in the map from the start and is never noted.
    const bool read = accounts.contains(id);
    Account* account = Load(accounts, "SELECT record FROM accounts WHERE id = ?", id);
    if (account && !read) tokensAsRead[id] = account->tokenHash;
    return account;
}

std::vector<std::string> Store::EndedSignIns() const {
    std::vector<std::string> ended;
    for (const auto& [id, tokenHash] : tokensAsRead) {
        // An account read without a token had no sign-in to end. The `at` finds its account, as a
        // hash is noted only for a loaded one and accounts are not taken out of the map.
        if (!tokenHash.empty() && accounts.at(id).value.tokenHash != tokenHash) ended.push_back(id);
    }
    return ended;
}

// Goes through FindAccount, so that a search by token and one by email that lead to the same
// account share one object.
Account* Store::AccountWhere(const char* sql, std::string_view value) {
    const auto id = database.Text(sql, {value});
    return id ? FindAccount(*id) : nullptr;
}

Account* Store::AccountOfToken(std::string_view tokenHash) {
    return AccountWhere("SELECT id FROM accounts WHERE token_hash = ?", tokenHash);
}

Account* Store::AccountOfDevice(std::string_view deviceHash) {
    return AccountWhere("SELECT id FROM accounts WHERE device_hash = ?", deviceHash);
}

Account* Store::AccountOfEmail(std::string_view email) {
    return AccountWhere("SELECT id FROM accounts WHERE email = ?", email);
}

Account& Store::AddAccount(Account account) {
    Account& added = accounts[account.id].value;
    return added = std::move(account);
}

// A missing email, device or token becomes NULL, of which a UNIQUE column takes any number. The
// upsert updates the row in place: replacing it would give it a new rowid, and NewestAccount and
// RecentNames go by rowid.
void Store::WriteAccount(const Account& account, const std::string& text) {
    database.Run(
        "INSERT INTO accounts (id, email, device_hash, token_hash, nick_name, interested, "
        "record, name_key) VALUES (?, NULLIF(?, ''), NULLIF(?, ''), NULLIF(?, ''), ?, ?, ?, ?) "
        "ON CONFLICT (id) DO UPDATE SET email = excluded.email, "
        "device_hash = excluded.device_hash, token_hash = excluded.token_hash, "
        "nick_name = excluded.nick_name, interested = excluded.interested, "
        "record = excluded.record, name_key = excluded.name_key",
        {account.id, account.email, account.deviceHash, account.tokenHash, account.nickName,
         std::int64_t{account.interested}, text, NameKey(account.nickName)});
}

// Leaves out the player's own account, so that he can keep his name or change it to one with the
// same key.
bool Store::IsNameTaken(std::string_view nickName, std::string_view exceptUserId) {
    return database.Number("SELECT 1 FROM accounts WHERE name_key = ? AND id != ? LIMIT 1",
                           {NameKey(nickName), exceptUserId});
}

Account* Store::NewestAccount() {
    const auto id = database.Text("SELECT id FROM accounts ORDER BY rowid DESC LIMIT 1");
    return id ? FindAccount(*id) : nullptr;
}

std::vector<std::string> Store::RecentNames(std::string_view exceptUserId, int count) {
    std::vector<std::string> names;
    database.ForEach("SELECT nick_name FROM accounts WHERE id != ? ORDER BY rowid DESC LIMIT ?",
                     {exceptUserId, count},
                     [&](const Database::Row& row) { names.push_back(row.Text(0)); });
    return names;
}

int Store::CountInterested() {
    // Repeats the condition of the partial index `interested_accounts`, so that SQLite can count
    // from it.
    return database.Number("SELECT count(*) FROM accounts WHERE interested");
}

Game* Store::FindGame(const std::string& id) {
    return Load(games, "SELECT record FROM games WHERE id = ?", id);
}

// The SQL picks by stored columns, but the games come from the map. One cancelled in this request
// can still be found as waiting, with its state already Cancelled.
std::vector<Game*> Store::GamesWhere(const char* sql, Database::Parameters parameters) {
    std::vector<Game*> found;
    database.ForEach(sql, parameters,
                     [&](const Database::Row& row) { found.push_back(FindGame(row.Text(0))); });
    return found;
}

Game* Store::GameOfRoomCode(std::string_view roomCode) {
    const auto found = GamesWhere("SELECT id FROM games WHERE room_code = ?", {roomCode});
    return found.empty() ? nullptr : found.front();
}

Game& Store::AddGame(Game game) {
    Game& added = games[game.id].value;
    return added = std::move(game);
}

std::vector<Game*> Store::GamesOf(std::string_view userId, std::string_view potId, int count) {
    return GamesWhere(
        "SELECT game_id FROM seats WHERE user_id = ? AND pot_id = ? ORDER BY rowid DESC LIMIT ?",
        {userId, potId, count});
}

// Takes the id by value: a caller may pass the id of the very game that is freed here.
void Store::EraseGame(std::string id) {
    database.Run("DELETE FROM games WHERE id = ?", {id});
    // GamesOf searches the seats; one left behind would lead it to a game that FindGame no longer
    // finds.
    database.Run("DELETE FROM seats WHERE game_id = ?", {id});
    // Otherwise Commit could write a changed game back.
    games.erase(id);
}

std::vector<Game*> Store::WaitingGamesOf(std::string_view userId) {
    return GamesWhere("SELECT id FROM games WHERE creator_id = ? AND waiting_since IS NOT NULL",
                      {userId});
}

// Games that no longer wait have NULL in `waiting_since`, which no comparison matches.
std::vector<Game*> Store::GamesWaitingSince(DateTime time, int count) {
    return GamesWhere(
        "SELECT id FROM games WHERE waiting_since <= ? ORDER BY waiting_since LIMIT ?",
        {time.milliseconds, count});
}

std::vector<Game*> Store::LatestGames(Page page) {
    return GamesWhere("SELECT id FROM games ORDER BY rowid DESC LIMIT ? OFFSET ?",
                      {page.size, page.Offset()});
}

// Needs at least one seat, for the creator. `waiting_since` holds the creation time while the game
// waits and NULL after. The room code and creator are stored by the first write alone.
void Store::WriteGame(const Game& game, const std::string& text) {
    database.Run(
        "INSERT INTO games VALUES (?, NULLIF(?, ''), ?, CASE WHEN ? THEN ? END, ?) "
        "ON CONFLICT (id) DO UPDATE SET waiting_since = excluded.waiting_since, "
        "record = excluded.record",
        {game.id, game.roomCode, game.seats.front().userId,
         std::int64_t{game.state == GameState::Waiting}, game.createdAt.milliseconds, text});
    for (const Seat& seat : game.seats) {
        // Ignoring a seat already stored keeps its rowid, and so the order of GamesOf, however
        // often the game is written.
        database.Run("INSERT OR IGNORE INTO seats VALUES (?, ?, ?)",
                     {seat.userId, game.potId, game.id});
    }
}

// Tells an entry with 0 matches from no entry at all.
std::optional<int> Store::FindEntry(std::string_view potId, std::string_view userId) {
    std::optional<int> matches;
    database.ForEach("SELECT matches FROM entries WHERE pot_id = ? AND user_id = ?",
                     {potId, userId}, [&](const Database::Row& row) { matches = row.Number(0); });
    return matches;
}

// Adding 0 enters a user without a match begun. With 2 stored, adding 1 gives 3.
void Store::AddToEntry(std::string_view potId, std::string_view userId, int matches) {
    database.Run(
        "INSERT INTO entries VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET matches = matches + excluded.matches",
        {potId, userId, matches});
}

int Store::CountEntries(std::string_view potId) {
    return database.Number("SELECT count(*) FROM entries WHERE pot_id = ?", {potId});
}

std::optional<Standing> Store::FindStanding(std::string_view boardId, std::string_view userId) {
    const auto text = database.Text(
        "SELECT record FROM standings WHERE board_id = ? AND user_id = ?", {boardId, userId});
    return text ? std::optional(json::Read<Standing>(*text)) : std::nullopt;
}

// The first standing saved lists the board as unpaid; later saves leave that copy, prizes
// included, as it was. The time moves only when the points do: 50 points reached at 10 and saved
// again at 20 keep 10, while 60 points at 30 take 30.
void Store::SaveStanding(const Board& board, const Standing& standing, DateTime now) {
    database.Run("INSERT OR IGNORE INTO unpaid_boards VALUES (?, ?, ?)",
                 {board.id, board.end.milliseconds, json::Write(board)});
    database.Run(
        "INSERT INTO standings VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
        "reached_at = iif(points = excluded.points, reached_at, excluded.reached_at), "
        "points = excluded.points, record = excluded.record",
        {board.id, standing.userId, standing.points, now.milliseconds, json::Write(standing)});
}

// The user id settles what points and time leave equal, so pages neither overlap nor skip. PlaceOf
// must use the same order.
std::vector<Standing> Store::Ranking(std::string_view boardId, Page page) {
    std::vector<Standing> ranking;
    database.ForEach(
        "SELECT record FROM standings WHERE board_id = ? "
        "ORDER BY points DESC, reached_at, user_id LIMIT ? OFFSET ?",
        {boardId, page.size, page.Offset()},
        [&](const Database::Row& row) { ranking.push_back(json::Read<Standing>(row.Text(0))); });
    return ranking;
}

// Counts the lines that rank no lower than the user's, his own among them. If A has 50 points
// since 10, B 50 since 12 and C 40, B gets 2 and C gets 3. A user without a line joins with
// nothing, which counts 0.
int Store::PlaceOf(std::string_view boardId, std::string_view userId) {
    return database.Number(
        "SELECT count(*) FROM standings me JOIN standings other USING (board_id) "
        "WHERE board_id = ? AND me.user_id = ? AND other.points >= me.points "
        "AND (other.points > me.points "
        "OR (other.reached_at, other.user_id) <= (me.reached_at, me.user_id))",
        {boardId, userId});
}

// Gathers the boards before deleting, so that the table does not change under the scan. The
// deletion belongs to the transaction: without Commit the boards are found again next time.
std::vector<Board> Store::TakeEndedBoards(DateTime now) {
    std::vector<Board> ended;
    database.ForEach(
        "SELECT record FROM unpaid_boards WHERE ends_at <= ?", {now.milliseconds},
        [&](const Database::Row& row) { ended.push_back(json::Read<Board>(row.Text(0))); });
    for (const Board& board : ended) {
        database.Run("DELETE FROM unpaid_boards WHERE id = ?", {board.id});
    }
    return ended;
}

void Store::AddWinning(std::string_view userId, std::string_view type, const json::Value& entry) {
    database.Run("INSERT INTO winnings VALUES (?, ?, ?)", {userId, type, entry.Dump()});
}

int Store::CountWinnings(std::string_view userId, std::string_view type) {
    return database.Number("SELECT count(*) FROM winnings WHERE user_id = ? AND type = ?",
                           {userId, type});
}

json::Array Store::Winnings(std::string_view userId, std::string_view type, Page page) {
    json::Array entries;
    database.ForEach(
        "SELECT record FROM winnings WHERE user_id = ? AND type = ? "
        "ORDER BY rowid DESC LIMIT ? OFFSET ?",
        {userId, type, page.size, page.Offset()},
        [&](const Database::Row& row) { entries.push_back(json::Parse(row.Text(0))); });
    return entries;
}

// The kind and the `json_extract` expression are spelled as in the index
// `failure_reports_by_user`; SQLite cannot match a partial index to a bound kind.
std::vector<std::string> Store::FailureReportsOf(std::string_view userId) {
    std::vector<std::string> keys;
    database.ForEach(
        "SELECT key FROM records WHERE kind = 'failure_report' "
        "AND json_extract(record, '$.userId') = ? ORDER BY rowid",
        {userId}, [&](const Database::Row& row) { keys.push_back(row.Text(0)); });
    return keys;
}

std::optional<std::string> Store::FindRecord(std::string_view kind, std::string_view key) {
    return database.Text("SELECT record FROM records WHERE kind = ? AND key = ?", {kind, key});
}

// Replacing deletes the old row and adds a new one, so a failure report written again moves to the
// end of FailureReportsOf.
void Store::PutRecord(std::string_view kind, std::string_view key, std::string_view text) {
    database.Run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {kind, key, text});
}

void Store::EraseRecord(std::string_view kind, std::string_view key) {
    database.Run("DELETE FROM records WHERE kind = ? AND key = ?", {kind, key});
}

}  // namespace server
