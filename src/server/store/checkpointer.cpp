#include "server/store/checkpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/log.h"
#include "server/store/database.h"

namespace server {
namespace {

/// A busy server writes a few hundred pages in this time: the log stays small.
constexpr std::chrono::milliseconds kInterval{250};

}  // namespace

Checkpointer::Checkpointer(Database& database, const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string why = sqlite3_errmsg(handle);
        sqlite3_close(handle);
        throw std::runtime_error(file.string() + ": " + why);
    }
    database.RunScript("PRAGMA wal_autocheckpoint = 0");
    thread = std::thread([this] { Run(); });
}

Checkpointer::~Checkpointer() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    sqlite3_close(handle);
}

void Checkpointer::Run() {
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, kInterval, [this] { return stopping; })) {
        lock.unlock();
        // Passive: it copies what no reader still needs, and never waits for the writer.
        const int result =
            sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            engine::log::Error("Checkpoint failed: {}", sqlite3_errmsg(handle));
        lock.lock();
    }
}

}  // namespace server
