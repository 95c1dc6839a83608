#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color FromVector(Vec4 v) { return {v.r, v.g, v.b, v.a}; }
    /// "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "white" or "clear".
    static std::optional<Color> Parse(std::string_view text);
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVector() const { return {r, g, b, a}; }
    /// "#RRGGBBAA".
    std::string ToString() const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
