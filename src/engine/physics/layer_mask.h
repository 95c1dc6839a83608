#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A set of node layers. In a scene file: layer numbers ("8 9"), "all" or "none".
struct LayerMask {
    static constexpr int kLayers = 32;

    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < kLayers ? 1u << layer : 0u};
    }
    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;

    static std::optional<LayerMask> Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace engine
