#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A smooth path through points in its node's space.
class DollyTrack : public Component {
public:
    std::vector<Vec3> points;

    /// The place in the world, from 0 at the first point to 1 at the last.
    Vec3 PointAt(float position) const;

    REFLECT(DollyTrack, points);
};

}  // namespace engine
