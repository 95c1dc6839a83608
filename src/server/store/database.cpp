/*
 * Runs SQL over one SQLite connection and turns failing result codes into exceptions. Queries with
 * parameters pass through ForEach, which takes a cached statement from Prepare, binds it, steps it
 * and resets it; Check picks the exception. A Transaction wraps whatever runs on that same
 * connection between its construction and Commit.
 */
#include "server/store/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

/// Two games on one machine may embed a server each over the same folder.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

std::int64_t Database::Row::Number(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string Database::Row::Text(int column) const {
    // Null for an SQL NULL, which becomes an empty string. The text is fetched before its length,
    // since fetching may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

Database::Transaction::Transaction(Database& database) : database(database) {
    // Takes the write lock at once, so a wait for another writer happens here and not at a later
    // write.
    database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Autocommit is back on after a commit, or once SQLite has itself rolled back on an error;
    // then nothing is left to undo.
    if (!sqlite3_get_autocommit(database.handle)) {
        sqlite3_exec(database.handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& file) {
    try {
        Check(sqlite3_open(file.c_str(), &handle));
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        // A commit is in the system's hands before it returns, so it outlives the process. A power
        // cut may lose the last ones, but never damages the file.
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    } catch (const DamagedDatabase& error) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close(handle);
        throw DamagedDatabase(file.string() + ": " + error.what());
    } catch (const std::runtime_error& error) {
        sqlite3_close(handle);
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Database::~Database() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(handle);
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr));
}

void Database::Run(const char* sql, Parameters parameters) {
    ForEach(sql, parameters, [](const Row&) {});
}

void Database::ForEach(const char* sql, Parameters parameters,
                       const std::function<void(const Row&)>& visit) {
    // Resets the statement on every way out, even when visit throws. The visitor must not run the
    // same literal, which would share this statement.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepare(sql),
                                                                            sqlite3_reset);
    int index = 0;
    for (const auto& parameter : parameters) {
        ++index;
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // A null pointer would bind NULL, so an empty view passes "". SQLITE_STATIC makes no
            // copy: the text must outlive the stepping.
            Check(sqlite3_bind_text(statement.get(), index, text->empty() ? "" : text->data(),
                                    static_cast<int>(text->size()), SQLITE_STATIC));
        } else {
            Check(sqlite3_bind_int64(statement.get(), index, std::get<std::int64_t>(parameter)));
        }
    }
    int result = 0;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) visit(Row(statement.get()));
    if (result != SQLITE_DONE) Check(result);
}

std::int64_t Database::Number(const char* sql, Parameters parameters) {
    std::int64_t number = 0;
    ForEach(sql, parameters, [&](const Row& row) { number = row.Number(0); });
    return number;
}

std::optional<std::string> Database::Text(const char* sql, Parameters parameters) {
    // Stays empty without a row, whereas a NULL column gives an empty string.
    std::optional<std::string> text;
    ForEach(sql, parameters, [&](const Row& row) { text = row.Text(0); });
    return text;
}

void Database::CheckPages() {
    const std::optional<std::string> verdict = Text("PRAGMA quick_check(1)");
    if (verdict != "ok") throw DamagedDatabase(verdict.value_or("no verdict on its pages"));
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    // A failed prepare leaves the slot null, so the next call tries again.
    sqlite3_stmt*& statement = statements[sql];
    if (!statement) {
        Check(sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    }
    return statement;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // The low byte is the primary code: 778 (SQLITE_IOERR_WRITE) gives 10, SQLITE_IOERR.
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DamagedDatabase(sqlite3_errmsg(handle));
    // On a full disk SQLite says "disk I/O error" as often as "database or disk is full".
    if (primary == SQLITE_FULL ||
        (primary == SQLITE_IOERR && sqlite3_system_errno(handle) == ENOSPC))
        throw FullDisk(sqlite3_errmsg(handle));
    throw std::runtime_error(sqlite3_errmsg(handle));
}

}  // namespace server
