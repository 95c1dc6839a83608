#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The file is no database, or its pages do not hold together: no retry will read it.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The disk that holds the file is full: a write failed, and nothing of it was kept.
struct FullDisk : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A SQLite file. Statements are literals, prepared once; values only ever go in as parameters.
/// Failures throw std::runtime_error, DamagedDatabase for a damaged file and FullDisk for a full
/// disk.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement(statement) {}
        std::int64_t Number(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* statement;
    };

    /// Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        Database& database;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Several statements, without parameters.
    void RunScript(const char* sql);
    void Run(const char* sql, Parameters parameters = {});
    void ForEach(const char* sql, Parameters parameters,
                 const std::function<void(const Row&)>& visit);

    /// The first column of the only row; 0 if there is none.
    std::int64_t Number(const char* sql, Parameters parameters = {});
    std::optional<std::string> Text(const char* sql, Parameters parameters = {});

    /// Reads every page, and throws DamagedDatabase if one does not hold together. SQLite finds
    /// such a page only when a statement reaches it; this costs a read of the whole file.
    void CheckPages();

private:
    sqlite3_stmt* Prepare(const char* sql);
    void Check(int result) const;

    sqlite3* handle = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements;  ///< By the literal's address.
};

}  // namespace server
