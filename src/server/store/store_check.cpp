#include <fmt/format.h>

#include "server/store/store.h"

namespace server {
namespace {

using Reader = void (*)(const std::string& text);

template <typename Record>
void ReadAs(const std::string& text) {
    static_cast<void>(json::Read<Record>(text));
}

/// Winnings are handed out as they were stored.
void ReadAsJson(const std::string& text) {
    static_cast<void>(json::Parse(text));
}

/// A table whose `record` is JSON text, read as the store reads it. The first column names the
/// row in the message.
struct RecordTable {
    const char* name;
    const char* sql;
    Reader read;
};

constexpr RecordTable kTables[] = {
    {"accounts", "SELECT id, record FROM accounts", ReadAs<Account>},
    {"games", "SELECT id, record FROM games", ReadAs<Game>},
    {"unpaid_boards", "SELECT id, record FROM unpaid_boards", ReadAs<Board>},
    {"standings", "SELECT board_id || ' ' || user_id, record FROM standings", ReadAs<Standing>},
    {"winnings", "SELECT user_id || ' ' || type, record FROM winnings", ReadAsJson},
};

/// The records looked up by their key, by kind. A kind that this server no longer reads need
/// only be JSON.
constexpr std::pair<std::string_view, Reader> kKinds[] = {
    {Registration::kKind, ReadAs<Registration>},
    {SignInCodes::kKind, ReadAs<SignInCodes>},
    {CupRun::kKind, ReadAs<CupRun>},
    {FailureReport::kKind, ReadAs<FailureReport>},
};

Reader ReaderOfKind(std::string_view kind) {
    for (const auto& [known, read] : kKinds) {
        if (known == kind) return read;
    }
    return ReadAsJson;
}

void ReadRecord(std::string_view table, const std::string& row, const std::string& text,
                Reader read) {
    try {
        read(text);
    } catch (const json::Error& error) {
        throw DamagedDatabase(fmt::format("the record {} of {}: {}", row, table, error.what()));
    }
}

}  // namespace

void CheckRecords(Database& database) {
    // All tables come with the first version: a file that a start left before it has none.
    if (database.Number("SELECT count(*) FROM sqlite_schema WHERE name = 'accounts'") == 0) return;
    for (const RecordTable& table : kTables) {
        database.ForEach(table.sql, {}, [&](const Database::Row& row) {
            ReadRecord(table.name, row.Text(0), row.Text(1), table.read);
        });
    }
    database.ForEach("SELECT kind, key, record FROM records", {}, [](const Database::Row& row) {
        const std::string kind = row.Text(0);
        ReadRecord("records", kind + " " + row.Text(1), row.Text(2), ReaderOfKind(kind));
    });
}

}  // namespace server
