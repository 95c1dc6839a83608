/*
 * Counts up to a random length on a label that follows the ball across the screen. ShowSixDistance
 * picks the length and starts the count, and Update carries it on until HideSixDistance.
 */
#include "game/match/indicators/six_distance_meter.h"

#include "engine/camera/camera.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"

namespace game {

REGISTER(SixDistanceMeter);

namespace {

/// Metres a second.
constexpr float kSlowCount = 21, kFastCount = 47;
constexpr Vec3 kBelowBall{0, -10, 0};
constexpr float kPixelsToTheRight = 10;

}  // namespace

void SixDistanceMeter::ShowSixDistance(int min, int max, bool isSlowIncrement) {
    if (!isShowSixController) return;
    incrementVal = 0;
    // Fixed before the count starts, so the static already holds the final length while the label
    // climbs.
    sixDistancePlayer = randomDivider = Random().Range(min, max);
    speedOfSix = isSlowIncrement ? kSlowCount : kFastCount;
    isShowSix = true;
    canvasGroup->SetAlpha(1);
}

void SixDistanceMeter::HideSixDistance() {
    isShowSix = false;
    canvasGroup->SetAlpha(0);
}

void SixDistanceMeter::Update() {
    if (!isShowSix) return;
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 point = camera->WorldToScreenPoint(target->node->Position() + kBelowBall);
        node->SetPosition({point.x + kPixelsToTheRight, point.y, 0});
    }
    // It stops at the length: 84 m takes 4 seconds at the slow rate, under 2 at the fast.
    incrementVal = math::MoveTowards(incrementVal, static_cast<float>(randomDivider),
                                     Time::Delta() * speedOfSix);
    sixDistance->SetText(fmt::format("{} m", static_cast<int>(incrementVal)));
}

}  // namespace game
