#pragma once

#include <array>
#include <string_view>

namespace engine {

enum class QualityLevel { Fastest, Fast, Simple };

/// How much the renderer spends on a frame. It never changes what happens in the game.
class Quality {
public:
    struct Settings {
        int samples;       ///< Of anti-aliasing; 0 for none.
        int shadowLights;  ///< How many lights may cast shadows.
        float lodBias;     ///< Scales a model's height on screen before its level is chosen.
        bool detail;       ///< Detail textures, and blending between mipmaps.
        float particleShare;
        /// A rigid piece whose radius is a smaller share of the view's height casts no shadow.
        float smallestCaster = 0;
    };

    static inline QualityLevel level = QualityLevel::Fast;
    /// The levels' names, in the order of `QualityLevel`.
    static constexpr std::array<std::string_view, 3> kNames{"Fastest", "Fast", "Simple"};

    static const Settings& Current();
};

}  // namespace engine
