#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/color.h"

namespace engine {

/// As pixels and vertices hold it.
inline std::array<uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float share) { return uint8_t(std::lround(math::Clamp01(share) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
