#pragma once

#include <filesystem>

namespace engine::paths {

/// The folder of the running program.
const std::filesystem::path& Programs();
/// The built content, which lies beside that folder.
std::filesystem::path Content();

}  // namespace engine::paths
