#include "engine/core/log.h"

#include <mutex>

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
};

/// Never destroyed, since static objects may still log while the program exits.
Log& TheLog() {
    static Log& log = *new Log;
    return log;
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

void OpenFile(const std::filesystem::path& file) {
    const std::lock_guard lock(TheLog().mutex);
    auto& sinks = TheLog().logger.sinks();
    sinks.resize(1);
    try {
        sinks.push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileBytes, 1));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("There will be no log file: {}", error.what());
    }
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listener = std::move(listener);
}

}  // namespace engine::log
