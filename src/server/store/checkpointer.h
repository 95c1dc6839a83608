#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace server {

class Database;

/// Copies the write-ahead log into the database file on a thread of its own, over a connection of
/// its own, so that the fsyncs of a checkpoint never hold up the thread that answers requests.
/// A commit still reaches the log, and the system, before it is answered.
class Checkpointer {
public:
    /// Pages in the log (16 MiB of them) past which, once all are copied in a pause, it is emptied.
    static constexpr int kLongLogFrames = 4096;

    /// Takes over from the checkpoints that `database` would make as it commits.
    Checkpointer(Database& database, const std::filesystem::path& file);
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    void Run();

    sqlite3* handle = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    /// Whether the last checkpoint failed; the checkpointer's thread alone reads it.
    bool failing = false;
    std::thread thread;
};

}  // namespace server
