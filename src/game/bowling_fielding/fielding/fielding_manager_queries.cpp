/*
 * Answers which fielder can reach the ball or stands near a stroke's line. The searches walk
 * `allFielders` in list order and skip the bowler; those built on FirstFielder take the first
 * match, while GetNearestFielder and GetNearestFielderInAngle compare everyone who is eligible. A
 * null result means that nobody qualifies. Only SetFielderAngles changes anything: it stores the
 * bearings that GetCatchFielderInRange reads, so it has to run after the fielders have taken their
 * places.
 */
#include <algorithm>

#include "game/batting/ball/ball_path_enums.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"

namespace game {

namespace {

using Chaser = VEK_FielderController;

constexpr float kSearchRange = 10000;
/// A fielder this near the end of a stroke cuts it short.
constexpr float kCutOffRange = 350;
/// Degrees that a catcher may stand off the stroke's line, beyond the bat's own deviation.
constexpr float kCatchWindow = 15;
/// Standing near the start of a long stroke is no reason to chase it.
constexpr float kNearTheBat = 50;

bool CanCutOff(const Chaser& fielder, Vec3 point) {
    return math::Distance(fielder.Position(), point) <= kCutOffRange;
}

}  // namespace

// The order of `allFielders` decides between several who pass. The bowler is dropped before `test`
// is called, so no test has to exclude him.
Ref<Chaser> FieldingManager::FirstFielder(const std::function<bool(const Chaser&)>& test) const {
    for (const auto& fielder : allFielders) {
        if (!fielder->isBowler && test(*fielder)) return fielder;
    }
    return nullptr;
}

Ref<Chaser> FieldingManager::GetNearestFielder(Vec3 point) const {
    Ref<Chaser> nearest;
    float best = kSearchRange;
    for (const auto& fielder : allFielders) {
        const float distance = math::Distance(fielder->Position(), point);
        // With `>=`, the earlier of two fielders at equal distance is kept, and one who stands
        // 10000 or more away is not found at all.
        if (fielder->isBowler || distance >= best) continue;
        best = distance;
        nearest = fielder;
    }
    return nearest;
}

FieldingManager::Fielders FieldingManager::GetNearestFieldersList(Vec3 point) const {
    const Ref<Chaser> nearest = GetNearestFielder(point);
    // The second chaser is the first other fielder near the path, not the second nearest to
    // `point`. Either search can come back null, so the nulls are erased and the list holds zero
    // to two fielders.
    Fielders chasers{nearest, FirstFielder([&](const Chaser& fielder) {
                         return &fielder != nearest.Get() && isFielderNearPath(fielder);
                     })};
    std::erase(chasers, Ref<Chaser>());
    return chasers;
}

bool FieldingManager::isFielderNearPath(const Chaser& fielder) const {
    const bool shortStroke =
        _currBallPathType == BallpathType::Dot || _currBallPathType == BallpathType::Single;
    const Vec3 place = fielder.Position();
    // An empty path yields false without reaching `front()`. On a long stroke, a path point 40
    // from the start is ignored, however close to it he stands.
    return std::ranges::any_of(currPathPointList, [&](Vec3 point) {
        return math::Distance(point, place) < fieldingRadius * GameScale &&
               (shortStroke || math::Distance(point, currPathPointList.front()) > kNearTheBat);
    });
}

void FieldingManager::SetFielderAngles() {
    for (const auto& fielder : allFielders)
        fielder->fielderAngleFromCenter = ground::Bearing(fielder->Position());
}

Ref<Chaser> FieldingManager::GetCatchFielderInRange() const {
    // A deviation of 10 gives a window of 25: for a shot at 80 degrees, a fielder at 100 qualifies
    // and one at 105 does not, as the comparison is strict.
    const float window = battingJoystickPad->GetActualDeviation(false) + kCatchWindow;
    return FirstFielder([&](const Chaser& fielder) {
        return std::abs(fielder.fielderAngleFromCenter - strikeController->currentShotAngle) <
               window;
    });
}

// The result lies above 0 and up to 360, with 180 along positive y: (0, 1) gives 180, (1, 0) gives
// 270 and (-1, 0) gives 90. Callers here pass z as `y`.
float FieldingManager::Angle(float x, float y) {
    const float angle = 180 + std::atan2(x, y) * math::kRadToDeg;
    return angle > 0 ? angle : angle + 360;
}

float FieldingManager::AngleFromBatsman(const Chaser& fielder) const {
    const Vec3 offset = fielder.Position() - batsman->Position();
    return Angle(offset.x, offset.z);
}

Ref<Chaser> FieldingManager::GetNearestFielderInAngle(bool isLoftShot, float shotAngleOriginal,
                                                      bool onlyInFielders) const {
    Ref<Chaser> nearest;
    float best = 1000;
    for (const auto& fielder : allFielders) {
        // In-fielders are always considered. Out-fielders count only for a lofted shot, and not
        // even then if `onlyInFielders` is set.
        if (fielder->isBowler ||
            (fielder->IsFielderOutFielder() && (!isLoftShot || onlyInFielders)))
            continue;
        const float difference = std::abs(AngleFromBatsman(*fielder) - shotAngleOriginal);
        // Here an equal difference replaces the earlier choice, so the later fielder in the list
        // wins a tie.
        if (difference > best) continue;
        best = difference;
        nearest = fielder;
    }
    return nearest;
}

// Neither this nor its in-fielder twin measures an angle or ranks by distance: each returns the
// first fielder of its kind within kCutOffRange of `point`.
Ref<Chaser> FieldingManager::GetNearestOutFielderInAngle(Vec3 point) const {
    return FirstFielder([&](const Chaser& fielder) {
        return fielder.IsFielderOutFielder() && CanCutOff(fielder, point);
    });
}

Ref<Chaser> FieldingManager::GetNearestInFielderInAngle(Vec3 point) const {
    return FirstFielder([&](const Chaser& fielder) {
        return !fielder.IsFielderOutFielder() && CanCutOff(fielder, point);
    });
}

bool FieldingManager::IsAnyInFielderNearAngle(Vec3 point, BallpathType type) const {
    // A four can be cut off only by an out-fielder and a triple only by an in-fielder; for other
    // types either will do.
    return (type != BallpathType::Four && GetNearestInFielderInAngle(point)) ||
           (type != BallpathType::Triple && GetNearestOutFielderInAngle(point));
}

bool FieldingManager::IsAnyFielderNearAngle(float shotAngleOriginal, bool onlyInfielders) const {
    const float tolerance = onlyInfielders ? 20 : 30;
    return bool(FirstFielder([&](const Chaser& fielder) {
        // Adding 180 undoes the half turn built into Angle, and Repeat brings the sum back under
        // 360: a fielder at 270 becomes 450, then 90, which matches a shot at 90.
        return fielder.IsFielderOutFielder() != onlyInfielders &&
               std::abs(math::Repeat(AngleFromBatsman(fielder) + 180, 360) - shotAngleOriginal) <=
                   tolerance;
    }));
}

bool FieldingManager::IsAnyOutFielderNearAngle(float shotAngleOriginal) const {
    constexpr float kTolerance = 20;
    return bool(FirstFielder([&](const Chaser& fielder) {
        return fielder.IsFielderOutFielder() &&
               std::abs(AngleFromBatsman(fielder) + 180 - shotAngleOriginal) <= kTolerance;
    }));
}

}  // namespace game
