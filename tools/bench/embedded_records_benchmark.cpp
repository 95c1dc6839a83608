// What the game's start spends looking at the embedded server's records before it serves them:
// every page read, then every record read as the server reads it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "drive/driver/driver.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "sign_in.h"

namespace drive {
namespace {

/// Arguments: the accounts on the device, and whether the records are read after the pages.
void EmbeddedRecordsLook(benchmark::State& state) {
    std::ostringstream answers;
    Driver game({.drawing = SteppedGame::Drawing::Never}, answers);
    SignIn(game);
    const std::filesystem::path file = game.DataFolder() / "server" / "server.sqlite";
    {
        server::Database database(file);
        // Copies of the guest's own account, with none of its credentials, stand for the others
        // that a device's guests and sign-ins left.
        for (std::int64_t copy = 1; copy < state.range(0); ++copy) {
            database.Run(
                "INSERT INTO accounts (id, nick_name, interested, record, name_key) "
                "SELECT id || '-' || ?1, nick_name || ?1, interested, record, name_key || ?1 "
                "FROM accounts LIMIT 1",
                {copy});
        }
        database.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    for ([[maybe_unused]] auto run : state) {
        server::Database database(file);
        database.CheckPages();
        if (state.range(1)) server::CheckRecords(database);
    }
    state.counters["KiB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
}
BENCHMARK(EmbeddedRecordsLook)
    ->ArgsProduct({{1, 300}, {0, 1}})
    ->ArgNames({"accounts", "records"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drive
