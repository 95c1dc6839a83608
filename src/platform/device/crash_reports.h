#pragma once

#include <filesystem>

namespace platform {

/// From now on a crash adds its signal and call stack to `file` before it ends the process.
/// The report goes nowhere else.
void CollectCrashReports(const std::filesystem::path& file);

}  // namespace platform
