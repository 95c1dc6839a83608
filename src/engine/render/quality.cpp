/*
 * Turns the current quality level into its row of settings; the rows must stand in the order of
 * `QualityLevel`, because the level's number is the index.
 */
#include "engine/render/quality.h"

namespace engine {

const Quality::Settings& Quality::Current() {
    static constexpr Settings kLevels[] = {
        {.samples = 0,
         .shadowLights = 1,
         .lodBias = 0.7f,
         .detail = false,
         .particleShare = 0.5f,
         .smallestCaster = 0.03f},
        {.samples = 0, .shadowLights = 2, .lodBias = 1, .detail = true, .particleShare = 1},
        {.samples = 4, .shadowLights = 4, .lodBias = 1.7f, .detail = true, .particleShare = 1},
    };
    return kLevels[static_cast<int>(level)];
}

}  // namespace engine
