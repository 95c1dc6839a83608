#include "engine/core/log.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

constexpr size_t kFileBytes = 2 << 20;

spdlog::level::level_enum Translate(Level level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

struct Log {
    Log() {
        logger.set_pattern("%^%l%$: %v");
        logger.sinks().front()->set_level(spdlog::level::warn);
        logger.flush_on(spdlog::level::warn);
    }

    std::recursive_mutex mutex;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
    bool enabled = true;
    /// Counts the files opened, so that the writer of an older one knows to stop.
    int files = 0;
};

/// Never destroyed, since static objects may still log while the program exits.
Log& TheLog() {
    static Log& log = *new Log;
    return log;
}

/// Lines below a warning wait in the file's buffer at most `kFileDelay`, so that a crash or a kill
/// loses no more of the log's tail. Runs until another file is opened: it owns nothing but its
/// pause, and the log is never destroyed.
void FlushNowAndThen(const Pause& pause, int file) {
    for (;;) {
        pause(kFileDelay);
        const std::lock_guard lock(TheLog().mutex);
        if (TheLog().files != file) return;
        TheLog().logger.flush();
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (!log.enabled) return;
    log.logger.log(Translate(level), line);
    if (log.listener) log.listener(level, line);
}

void SetEnabled(bool enabled) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().enabled = enabled;
}

void OpenFile(const std::filesystem::path& file, Pause pause) {
    const std::lock_guard lock(TheLog().mutex);
    auto& sinks = TheLog().logger.sinks();
    sinks.resize(1);
    const int opened = ++TheLog().files;
    try {
        sinks.push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileBytes, 1));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("There will be no log file: {}", error.what());
        return;
    }
    if (!pause) pause = [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); };
    std::thread(FlushNowAndThen, std::move(pause), opened).detach();
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listener = std::move(listener);
}

}  // namespace engine::log
