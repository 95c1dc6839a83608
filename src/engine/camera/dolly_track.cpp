#include "engine/camera/dolly_track.h"

namespace engine {

REGISTER(DollyTrack);

Vec3 DollyTrack::PointAt(float position) const {
    if (points.empty()) return node->Position();
    const int last = static_cast<int>(points.size()) - 1;
    const float along = math::Clamp01(position) * last;
    const int from = math::FloorToInt(along);
    const auto point = [&](int step) { return points[math::Clamp(from + step, 0, last)]; };
    // A cubic whose slope at each point is that of the line between its neighbours.
    const float t = along - from, s = 1 - t;
    const Vec3 leaving = point(0) + (point(1) - point(-1)) / 6.0f;
    const Vec3 arriving = point(1) - (point(2) - point(0)) / 6.0f;
    return node->TransformPoint(s * s * s * point(0) + 3 * s * s * t * leaving +
                                3 * s * t * t * arriving + t * t * t * point(1));
}

}  // namespace engine
