/*
 * Checks and rewrites the JSON text of requests and replies, without any state.
 */
#include "game/session/net/convert.h"

#include <algorithm>

#include "engine/core/text.h"

namespace game {

bool Convert::IsValidJson(std::string_view strInput) {
    const std::string trimmed = text::Trim(strInput);
    if (trimmed == "{}" || trimmed == "[]") return false;
    const auto value = json::TryParse(trimmed);
    return value && (value->IsObject() || value->IsArray());
}

std::string Convert::TrimQuotes(std::string_view text) {
    // In a text of quotes alone neither search finds a character: min turns npos into the full
    // size, and npos + 1 below wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of('"'), text.size()));
    return std::string(text.substr(0, text.find_last_not_of('"') + 1));
}

std::string Convert::ToJson(const json::Value& value) {
    constexpr char32_t kLastPrintable = 126;
    constexpr char32_t kFirstPaired = 0x10000;
    std::string ascii;
    const auto escape = [&](uint32_t unit) { ascii += fmt::format("\\u{:04x}", unit); };
    for (const char32_t character : text::Decode(value.Dump())) {
        if (character <= kLastPrintable) {
            ascii += static_cast<char>(character);
        } else if (character < kFirstPaired) {
            escape(character);
        } else {
            // The two halves of a UTF-16 surrogate pair.
            escape(0xD800 + ((character - kFirstPaired) >> 10));
            // U+1F600 gives 0xD800 + (0xF600 >> 10) = 0xD83D, then 0xDC00 + 0x200 = 0xDE00. No
            // subtraction is needed here, as the low ten bits of 0x10000 are zero.
            escape(0xDC00 + (character & 0x3FF));
        }
    }
    return ascii;
}

}  // namespace game
