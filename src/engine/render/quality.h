#pragma once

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

    static const Settings& Current();
};

}  // namespace engine
