#include "server/store/checkpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "server/store/database.h"

namespace server {
namespace {

/// A busy server writes a few hundred pages in this time: the log stays small.
constexpr std::chrono::milliseconds kInterval{250};

}  // namespace

Checkpointer::Checkpointer(Database& database, const std::filesystem::path& file) {
    // A connection finds the write-ahead log only as it first reads the file. A checkpoint over
    // one that never has finds no log, copies nothing and says so only by a log size of -1: the
    // log would then grow for as long as the server runs, and be read whole at each start.
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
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
    int loggedBefore = 0;
    while (!wake.wait_for(lock, kInterval, [this] { return stopping; })) {
        lock.unlock();
        // Passive: it copies what no reader still needs, and never waits for the writer.
        int logged = 0, copied = 0;
        int result =
            sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
        // The writer starts the log again from its beginning once all of it is copied, but only
        // as it next commits, and a start reads every frame still in the log. So a long one, all
        // copied, is emptied once no commit has come for a whole interval. Emptying it holds the
        // writer's lock for a moment, which a commit that came then would wait out: only in a
        // pause, never amid commits that come one after the other.
        const bool paused = logged == std::exchange(loggedBefore, logged);
        if (result == SQLITE_OK && paused && logged >= kLongLogFrames && copied == logged) {
            result = sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                               nullptr);
        }
        // Said once while it keeps failing, on a full disk say: the log still holds every commit.
        const bool failed = result != SQLITE_OK && result != SQLITE_BUSY;
        if (failed && !std::exchange(failing, true))
            engine::log::Error("Checkpoint failed: {}", sqlite3_errmsg(handle));
        if (result == SQLITE_OK) failing = false;
        lock.lock();
    }
}

}  // namespace server
