#pragma once

#include <vector>

#include "game/batting/ball/ball_path.h"

namespace game {

/// The paths of one direction, among which the computer's batsman searches.
class ShotDestinationHolder : public Behaviour {
public:
    float angle = 0;
    std::vector<Ref<BallPath>> ballPaths;

    const std::vector<Ref<BallPath>>& GetAllBallPaths() const { return ballPaths; }

    REFLECT(ShotDestinationHolder, angle, ballPaths);
};

}  // namespace game
