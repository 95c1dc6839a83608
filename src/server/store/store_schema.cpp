#include <fmt/format.h>

#include "server/rules/player_names.h"
#include "server/store/store.h"

namespace server {
namespace {

/// Entry n takes a file from version n to n + 1. Add to the end; never edit a released one.
/// The columns beside `record` are copies of its fields, there to be searched.
constexpr const char* kMigrations[] = {R"sql(
    CREATE TABLE accounts (
        id TEXT PRIMARY KEY, email TEXT UNIQUE, device_hash TEXT UNIQUE, token_hash TEXT UNIQUE,
        nick_name TEXT NOT NULL COLLATE NOCASE, interested INTEGER NOT NULL, record TEXT NOT NULL);
    CREATE INDEX accounts_by_name ON accounts (nick_name);
    CREATE INDEX interested_accounts ON accounts (interested) WHERE interested;

    CREATE TABLE games (
        id TEXT PRIMARY KEY, room_code TEXT UNIQUE, creator_id TEXT NOT NULL,
        waiting_since INTEGER, record TEXT NOT NULL);
    CREATE INDEX waiting_games ON games (waiting_since) WHERE waiting_since IS NOT NULL;
    CREATE INDEX waiting_creators ON games (creator_id) WHERE waiting_since IS NOT NULL;

    CREATE TABLE seats (
        user_id TEXT NOT NULL, pot_id TEXT NOT NULL, game_id TEXT NOT NULL,
        UNIQUE (game_id, user_id));
    CREATE INDEX seats_by_user ON seats (user_id, pot_id);

    CREATE TABLE entries (
        pot_id TEXT, user_id TEXT, matches INTEGER NOT NULL, PRIMARY KEY (pot_id, user_id));

    CREATE TABLE unpaid_boards (id TEXT PRIMARY KEY, ends_at INTEGER NOT NULL, record TEXT NOT NULL);

    CREATE TABLE standings (
        board_id TEXT, user_id TEXT, points INTEGER NOT NULL, reached_at INTEGER NOT NULL,
        record TEXT NOT NULL, PRIMARY KEY (board_id, user_id));
    CREATE INDEX ranking ON standings (board_id, points DESC, reached_at, user_id);

    CREATE TABLE winnings (user_id TEXT NOT NULL, type TEXT NOT NULL, record TEXT NOT NULL);
    CREATE INDEX winnings_by_user ON winnings (user_id, type);

    CREATE TABLE records (kind TEXT, key TEXT, record TEXT NOT NULL, PRIMARY KEY (kind, key));
)sql",
                                       R"sql(
    CREATE INDEX failure_reports_by_user ON records (json_extract(record, '$.userId'))
        WHERE kind = 'failure_report';
)sql",
                                       R"sql(
    -- Names are told apart as they show (NameKey). Older names stand for themselves until their
    -- account is next written.
    ALTER TABLE accounts ADD COLUMN name_key TEXT NOT NULL DEFAULT '' COLLATE NOCASE;
    UPDATE accounts SET name_key = nick_name;
    CREATE INDEX accounts_by_name_key ON accounts (name_key);
)sql",
                                       R"sql(
    -- Name keys are in NFC, with the case of every letter folded: RekeyNames writes them all
    -- again after this version.
)sql"};

/// The version after which name keys are as NameKey writes them now.
constexpr std::int64_t kFoldedNameKeys = 4;

/// Writes every account's name key again. A stored name keeps working: it is never refused
/// for what its key now says, and two that now share a key each stay their player's.
void RekeyNames(Database& database) {
    std::vector<std::pair<std::string, std::string>> names;
    database.ForEach("SELECT id, nick_name FROM accounts", {}, [&](const Database::Row& row) {
        names.emplace_back(row.Text(0), row.Text(1));
    });
    for (const auto& [id, name] : names) {
        database.Run("UPDATE accounts SET name_key = ? WHERE id = ?", {NameKey(name), id});
    }
}

}  // namespace

void MigrateSchema(Database& database) {
    Database::Transaction transaction(database);
    const std::int64_t latest = std::ssize(kMigrations);
    const std::int64_t found = database.Number("PRAGMA user_version");
    if (found < 0 || found > latest) {
        throw std::runtime_error(
            fmt::format("The database has schema version {}, and this server knows only up to {}",
                        found, latest));
    }
    for (std::int64_t version = found; version < latest; ++version) {
        database.RunScript(kMigrations[version]);
        if (version + 1 == kFoldedNameKeys) RekeyNames(database);
    }
    database.RunScript(fmt::format("PRAGMA user_version = {}", latest).c_str());
    transaction.Commit();
}

}  // namespace server
