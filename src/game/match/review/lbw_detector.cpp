/*
 * Answers line and height questions by finding on which side of two marker lines a point lies, and
 * judges a ball's path by how near its projected end comes to a range point. The projected end is
 * stored, so BallTargetPosition gives the result of the latest range test.
 */
#include "game/match/review/lbw_detector.h"

#include "engine/render/line_renderer.h"
#include "game/batting/ball/ball.h"
#include "game/foundation/util/utility.h"

namespace game {

REGISTER(LBWDetector);

namespace {

/// Squared distances.
constexpr float kUmpiresRange = 8, kAppealRange = 25;

/// Positive to the right of the marker's line.
float SideOf(const Node& marker, Vec3 point) {
    return Utility::AngleDir(marker.Forward(), point - marker.Position(), marker.Up());
}

}  // namespace

bool LBWDetector::IsPositionWithinLegStump(bool isLeftHandBatsman, Vec3 position) const {
    // Only the leg-side line counts, which depends on the batsman's hand; height and the off side
    // are ignored.
    return isLeftHandBatsman ? SideOf(*topLeft, position) < 0 : SideOf(*topRight, position) > 0;
}

bool LBWDetector::IsPositionInLine(Vec3 position) const {
    // If the corners differ in height, the lower one is the limit.
    if (position.y > std::min(topLeft->Position().y, topRight->Position().y)) return false;
    // The markers face so that a point between them is to the left of topLeft's line and to the
    // right of topRight's; turning a marker round would invert the test.
    return SideOf(*topLeft, position) <= 0 && SideOf(*topRight, position) >= 0;
}

bool LBWDetector::IsBallWithinStumpRange(Ref<Ball> ball, bool isUmpire) {
    const float range = isUmpire ? kUmpiresRange : kAppealRange;
    float seconds = 0;
    ballTargetPosition = ball->GetBallTargetPosition(rangePoint, range, seconds, lineRenderer);
    // Both ranges are squared, so an appeal allows just under 5 units and the umpire about 2.83. A
    // miss by 4 gives 16: enough for an appeal, too wide for the umpire.
    return math::SquaredLength(ballTargetPosition - rangePoint->Position()) < range;
}

}  // namespace game
