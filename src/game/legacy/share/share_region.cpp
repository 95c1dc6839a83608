#include "game/legacy/share/share_region.h"

#include <cmath>

namespace game {
namespace {

/// To the nearest whole number, a half to the even one.
int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

ShareRegion ShareRegion::Screenshot(int screenWidth, int screenHeight) {
    constexpr int kFoot = 75;
    return {0, kFoot, screenWidth, screenHeight - kFoot};
}

ShareRegion ShareRegion::Fixtures(int screenWidth, int screenHeight) {
    return {0, Round(0.08 * screenHeight), Round(0.7 * screenWidth), Round(0.73 * screenHeight)};
}

}  // namespace game
