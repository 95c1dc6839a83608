/*
 * Reads colours from hex or a name and writes them as hex. `Parse` brings each hex form to eight
 * digits before reading them as one number, and `ToString` writes the same eight, so a colour
 * survives the round trip to the nearest byte.
 */
#include "engine/core/color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 0.92f, 0.016f}},
    {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
    {"cyan", {0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"gray", {0.5f, 0.5f, 0.5f}},
};

int ToByte(float channel) {
    // Clamped first, so that a channel always fits two hex digits.
    return math::RoundToInt(math::Clamp01(channel) * 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, color] : kNamed) {
            if (text::EqualsIgnoringCase(name, text)) return color;
        }
        return std::nullopt;
    }
    std::string digits;
    const bool isShort = text.size() == 4 || text.size() == 5;
    // The short form doubles each digit: "#F80" becomes "FF8800", and then "FF8800FF" with full
    // alpha.
    for (const char digit : text.substr(1)) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Reading must reach the end, or a stray letter would pass unnoticed. Eight digits just fill
    // 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) {
        return std::nullopt;
    }
    return Bytes(packed >> 24, packed >> 16 & 255, packed >> 8 & 255, packed & 255);
}

Color Color::Lerp(Color from, Color to, float t) {
    // Alpha is blended like the other channels.
    return FromVector(math::LerpUnclamped(from.ToVector(), to.ToVector(), math::Clamp01(t)));
}

std::string Color::ToString() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace engine
