/*
 * Draws all the positions first, at height 0 within the collider's bounds, then places a copy of
 * the figure at each as a child of this node.
 */
#include "game/presentation/stadium/audience_controller.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/objects.h"

namespace game {

namespace {

/// After this many a taken point is accepted: a tiny area may have no other.
constexpr int kMaxRedraws = 16;

}  // namespace

REGISTER(AudienceController);

void AudienceController::Start() {
    const Bounds area = node->Get<Collider>()->WorldBounds();
    const auto draw = [&] {
        return Vec3{Random().Range(area.min.x, area.max.x), 0,
                    Random().Range(area.min.z, area.max.z)};
    };
    std::vector<Vec3> points;
    while (std::ssize(points) < totalRowsPeopleToCreate) {
        Vec3 point = draw();
        // Only an exactly equal point counts as taken, so near neighbours stay. Over an area of no
        // width or depth each draw gives the same point; the limit then lets the duplicate in and
        // the outer loop still ends.
        for (int redraws = 0; redraws < kMaxRedraws && std::ranges::count(points, point) > 0;
             ++redraws) {
            point = draw();
        }
        points.push_back(point);
    }
    for (const Vec3& point : points) Instantiate(peopleObj, point, Quat(1, 0, 0, 0), node);
}

}  // namespace game
