#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/prelude.h"

namespace game {

/// The texts of requests and replies.
class Convert {
public:
    /// Whether the text is a JSON object or array, other than a bare "{}" or "[]".
    static bool IsValidJson(std::string_view strInput);

    /// Without the double quotes at either end.
    static std::string TrimQuotes(std::string_view text);

    /// Compact JSON in printable ASCII, as the backend takes it.
    static std::string ToJson(const json::Value& value);
};

}  // namespace game
