#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A list of texts as one stored setting.
namespace game::prefs_lists {

/// Empty when the setting is absent or holds something else.
std::vector<std::string> Get(std::string_view key);
void Set(std::string_view key, const std::vector<std::string>& texts);

}  // namespace game::prefs_lists
