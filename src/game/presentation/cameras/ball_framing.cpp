#include "game/presentation/cameras/ball_framing.h"

#include "engine/camera/virtual_camera.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path_enums.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"

namespace game {
namespace {

/// The share of the picture that the subjects may take; the rest is for the score and for air.
constexpr float kSafeArea = 0.6f;
/// That of the narrowest screen.
constexpr float kAspect = 4.0f / 3;
/// A cricketer, from his boots to the top of his helmet.
constexpr float kFigureHeight = 18;
/// Once the ball is over the rope he draws slowly back to the boards, the crowd and the fireworks:
/// the units that he then takes in, and the seconds.
constexpr float kCelebrationHeight = 420, kCelebrationDamping = 5;

/// Degrees to the right of the forward axis and above it.
Vec2 Bearing(Vec3 direction) {
    return Vec2(std::atan2(direction.x, direction.z),
                std::atan2(direction.y, std::hypot(direction.x, direction.z))) *
           math::kRadToDeg;
}

}  // namespace

REGISTER(BallFraming);

std::vector<Vec3> BallFraming::Company() const {
    // Room below his boots keeps him above the bottom of the picture, where the controls are.
    if (subject)
        return {subject->Position() - kUp * (kFigureHeight * 0.75f),
                subject->Position() + kUp * kFigureHeight};
    const Vec3 at = ball->Position();
    std::vector<Vec3> company{{at.x, 0, at.z}};
    const FieldingManager& fielding = *FieldingManager::_instance;
    if (fielding._currBallPathType == BallpathType::Sixer || ball->reachedBoundary) return company;

    Ref<VEK_FielderController> chaser = fielding.bowlerFielder;
    if (ball->isStrikerHitBall && !fielding._currSelectedFielder.empty()) {
        chaser = std::ranges::min(fielding._currSelectedFielder, {}, [at](const auto& fielder) {
            return math::Distance(fielder->Position(), at);
        });
    }
    if (chaser)
        company.insert(company.end(),
                       {chaser->Position(), chaser->Position() + kUp * kFigureHeight});
    return company;
}

void BallFraming::LateUpdate() {
    VirtualCamera& camera = *node->Get<VirtualCamera>();
    if (camera.lookAt != ball->node) {
        camera.lookOffset = {};
        return;
    }

    const Vec3 sight = ball->Position() - node->Position();
    const float distance = math::Length(sight);
    const Quat onBall = math::LookRotation(sight);
    Vec2 low, high;
    for (const Vec3& point : Company()) {
        const Vec2 bearing = Bearing(glm::inverse(onBall) * (point - node->Position()));
        low = glm::min(low, bearing);
        high = glm::max(high, bearing);
    }

    const Vec2 span = high - low;
    const bool isOver = ball->reachedBoundary;
    const float height = isOver ? kCelebrationHeight : closest;
    const float narrowest = 2 * std::atan2(height / 2, distance) * math::kRadToDeg;
    const float wanted =
        std::min(std::max({span.y / kSafeArea, span.x / kAspect / kSafeArea, narrowest}), widest);
    const float seconds = isOver ? kCelebrationDamping : damping;
    const float share = isSettled ? 1 - std::exp(-3 * Time::Delta() / seconds) : 1;
    isSettled = true;
    camera.fieldOfView = math::Lerp(camera.fieldOfView, wanted, share);

    const Vec2 limit = Vec2(kAspect, 1) * camera.fieldOfView * kSafeArea / 2.0f;
    lead = glm::clamp(math::Lerp(lead, (low + high) / 2.0f, share), -limit, limit);
    camera.lookOffset = onBall * math::Euler(-lead.y, lead.x, 0) * kForward * distance - sight;
}

}  // namespace game
