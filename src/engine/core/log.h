#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// Safe from any thread. An error line is only a line: see errors.h for what fails a test.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void SetEnabled(bool enabled);
/// Also writes to that file: warnings and errors at once, the other lines within a second.
void OpenFile(const std::filesystem::path& file);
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
