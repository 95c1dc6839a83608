#pragma once

#include <string>
#include <vector>

namespace engine {

/// Builds every scene and prefab of the mounted content without waking it, and names each unknown
/// type or field, dangling reference, missing asset and reference left unwired, as
/// "file:line: what". Needs a world.
std::vector<std::string> CheckScenes();

}  // namespace engine
