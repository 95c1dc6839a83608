#pragma once

#include <map>

#include "server/store/account.h"
#include "server/store/database.h"
#include "server/store/records.h"

namespace server {

/// Creates the tables, or brings older ones up to date. Throws for a file of a newer version.
void MigrateSchema(Database& database);

/// Reads every stored record as the server reads it, and throws DamagedDatabase, naming the row,
/// for one that does not read so. A byte turned inside a record's text leaves its page sound, so
/// that `CheckPages` finds nothing. Costs a read of every record: for a device's few, not for a
/// server of many players.
void CheckRecords(Database& database);

/// The server's state as one request sees it: one transaction, undone unless committed. Accounts
/// and games are read once and handed out by reference; Commit writes those that changed.
class Store {
public:
    struct Page {
        int number = 1;  ///< From 1.
        int size = 1;

        std::int64_t Offset() const { return std::int64_t{number - 1} * size; }
    };

    explicit Store(Database& database) : database(database), transaction(database) {}

    void Commit();

    // ---- Accounts. The look-ups give null when there is none.

    Account* FindAccount(const std::string& id);
    Account* AccountOfToken(std::string_view tokenHash);
    Account* AccountOfDevice(std::string_view deviceHash);
    Account* AccountOfEmail(std::string_view email);
    Account& AddAccount(Account account);
    /// The accounts whose token, valid when this transaction first read them, is no longer: they
    /// logged out or signed in again.
    std::vector<std::string> EndedSignIns() const;
    bool IsNameTaken(std::string_view nickName, std::string_view exceptUserId);
    /// Null while there is none.
    Account* NewestAccount();
    std::vector<std::string> RecentNames(std::string_view exceptUserId, int count);
    int CountInterested();

    // ---- Games.

    Game* FindGame(const std::string& id);
    Game* GameOfRoomCode(std::string_view roomCode);
    Game& AddGame(Game game);

    /// Newest first.
    /// Newest first; a count of -1 gives them all.
    std::vector<Game*> GamesOf(std::string_view userId, std::string_view potId, int count);
    /// With its seats. A pointer to it from this store is left dangling.
    void EraseGame(std::string id);
    std::vector<Game*> WaitingGamesOf(std::string_view userId);
    /// The longest waiting first, at most `count` of them.
    std::vector<Game*> GamesWaitingSince(DateTime time, int count);
    /// Newest first, as they were when the transaction began.
    std::vector<Game*> LatestGames(Page page);

    // ---- Tournament entries: a pass, an accepted code, or a first match in an open pot.

    /// The matches begun; none if the user has not entered.
    std::optional<int> FindEntry(std::string_view potId, std::string_view userId);
    void AddToEntry(std::string_view potId, std::string_view userId, int matches);
    int CountEntries(std::string_view potId);

    // ---- Leaderboards. Of equal points, those reached first rank higher.

    std::optional<Standing> FindStanding(std::string_view boardId, std::string_view userId);
    void SaveStanding(const Board& board, const Standing& standing, DateTime now);
    std::vector<Standing> Ranking(std::string_view boardId, Page page);

    /// From 1; 0 for a user who is not on the board.
    int PlaceOf(std::string_view boardId, std::string_view userId);

    /// The boards that have ended and not paid yet. Each is handed out once.
    std::vector<Board> TakeEndedBoards(DateTime now);

    // ---- Winnings, by their type: "vrd", "battle" or "nonvrd".

    void AddWinning(std::string_view userId, std::string_view type, const json::Value& entry);
    int CountWinnings(std::string_view userId, std::string_view type);
    json::Array Winnings(std::string_view userId, std::string_view type, Page page);

    // ---- Failure reports.

    /// The keys of the user's reports, the one written longest ago first.
    std::vector<std::string> FailureReportsOf(std::string_view userId);

    // ---- Records that are only ever looked up by their key.

    template <typename Record>
    std::optional<Record> Find(std::string_view key) {
        const auto text = FindRecord(Record::kKind, key);
        return text ? std::optional(json::Read<Record>(*text)) : std::nullopt;
    }

    template <typename Record>
    void Put(std::string_view key, const Record& record) {
        PutRecord(Record::kKind, key, json::Write(record));
    }

    template <typename Record>
    void Erase(std::string_view key) {
        EraseRecord(Record::kKind, key);
    }

private:
    template <typename T>
    struct Loaded {
        T value;
        std::string storedText;
    };

    template <typename T>
    T* Load(std::map<std::string, Loaded<T>>& loaded, const char* sql, const std::string& id);
    Account* AccountWhere(const char* sql, std::string_view value);
    std::vector<Game*> GamesWhere(const char* sql, Database::Parameters parameters);
    void WriteAccount(const Account& account, const std::string& text);
    void WriteGame(const Game& game, const std::string& text);
    std::optional<std::string> FindRecord(std::string_view kind, std::string_view key);
    void PutRecord(std::string_view kind, std::string_view key, std::string_view text);
    void EraseRecord(std::string_view kind, std::string_view key);

    Database& database;
    Database::Transaction transaction;
    std::map<std::string, Loaded<Account>> accounts;
    /// By account, the token hash that the account was read with.
    std::map<std::string, std::string> tokensAsRead;
    std::map<std::string, Loaded<Game>> games;
};

}  // namespace server
