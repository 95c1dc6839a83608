#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// Safe from any thread. An error line is only a line: see errors.h for what fails a test.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void SetEnabled(bool enabled);
/// The longest that a line below a warning waits for the file.
inline constexpr std::chrono::milliseconds kFileDelay{1000};
/// Waits out the time between two writes of the lines below a warning. Called on a thread of its
/// own, for as long as the program runs or until the next file is opened.
using Pause = std::function<void(std::chrono::milliseconds)>;
/// Also writes to that file: warnings and errors at once, the other lines after each `pause` of
/// `kFileDelay` (empty for real time). A file opened later takes over from this one.
void OpenFile(const std::filesystem::path& file, Pause pause = {});
/// Also hands each line to `listener`; an empty one removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::log
