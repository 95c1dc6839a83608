#pragma once

#include <filesystem>

#include "engine/core/paths.h"

/// The sources of the tests, with their flows and fixtures. The build links them beside bin/.
inline std::filesystem::path TestsFolder() {
    return engine::paths::Programs().parent_path() / "test_sources";
}
