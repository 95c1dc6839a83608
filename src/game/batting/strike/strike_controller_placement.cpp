// Fits the path of the user's stroke to its direction and to where the fielders stand.

#include "engine/ui/label.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"

namespace game {
namespace {

/// A draw of 0 to 99 from this on drops the catch.
constexpr int kDropFrom = 81;
// Height of the point where an infielder meets a ball that he cuts off.
constexpr float kRollingHeight = 0.63f;

/// When a catch's clip starts, and where its hands meet the ball in the fielder's own axes.
struct CatchMark {
    // When empty, SetUpCatch keeps the catchTriggerValue that the FieldingManager already has.
    std::optional<float> trigger;
    Vec3 offset;
};
/// In the order of `CatchType`.
constexpr CatchMark kCatchMarks[] = {
    {{}, {0, 15, 0}},       {1.0f, {0, 2, 50}},       {0.75f, {-10, 7, 30}},
    {1.05f, {-3, 1, 70}},   {1.15f, {16, 21, 9}},     {1.05f, {1, 3, 68}},
    {1.15f, {-25, 10, -5}}, {0.75f, {0, 25.8f, -10}}, {0.75f, {0, 2, 25}},
    {0.6f, {25, 2, 0}},     {0.75f, {-20, 20, -8}},   {0.7f, {25, 7, -6}},
    {0.85f, {-23, 15, -7}}, {0.9f, {-7, 25, -5}},     {1.0f, {15, 24, -5}},
    {1.5f, {-5, 0.5f, 88}}, {0.6f, {11, 24, -4}},     {0.6f, {-10, 0.5f, 50}},
    {1.1f, {-1, 4, 45}},
};

BallShotType ShotTypeOf(bool isLoft) {
    return isLoft ? BallShotType::Loft : BallShotType::Stroke;
}

/// Half are taken over the head; the three running ones take turns in the other half.
CatchType DrawOutfieldCatch(FieldingManager& fielding) {
    // A reference, so the bag lasts from ball to ball. If 2 is picked from {1, 2, 3}, the next
    // running catch is 1 or 3, and the bag is refilled only when empty. A catch over the head
    // takes nothing out.
    std::vector<int>& bag = fielding.catchtypeListIndex;
    fielding.randomCelebration = 0;
    if (Random().Range(0, 10) >= 5) {
        if (bag.empty()) bag = {1, 2, 3};
        fielding.randomCelebration = Random().Pick(bag);
        std::erase(bag, fielding.randomCelebration);
    }
    // The number is used directly as a CatchType, so the first four values of that enum must keep
    // their places.
    return static_cast<CatchType>(fielding.randomCelebration);
}

}  // namespace

// Needs a path; the caller checks for one. The angle is corrected first, because all later steps
// work from it, and currentShotAngle keeps it for SetUpCatch, which turns the stroke's own angle
// round.
void StrikeController::FitToField(Stroke& stroke) {
    using enum BallpathType;
    FieldingManager& fielding = *FieldingManager::_instance;
    BattingJoystickPad& pad = *battingController->battingJoystickController;
    currentShotAngle = stroke.angle = pad.BatDeviationAngle(stroke.angle);
    pad.FieldCamSetting(stroke.angle);
    log::Info("#### FieldingDebug shotAngle = {} FieldingSetup = {} finalBallPath = {}",
              stroke.angle, fielding.GetCurrSelectedFieldingName(), enums::Name(stroke.type));
    if (CheckText)
        CheckText->SetText(fmt::format("Angle: {} Bp: {}", math::TruncateToInt(stroke.angle),
                                       enums::Name(stroke.type)));

    const bool isTwoOrThree = stroke.type == Double || stroke.type == Triple;
    // Draws of 81 to 99 drop the catch, 19 in 100. The flag is only ever set here, not cleared.
    if (isTwoOrThree && fielding.CanPlayMissCatch && Random().Range(0, 100) >= kDropFrom)
        fielding.isCatchDrop = true;
    // With no fielder at that angle to take a ground catch, the ball becomes a Dot, whose path is
    // still turned to the angle of the stroke.
    if (!stroke.isLoft && stroke.type == FielderCatch &&
        !fielding.GetNearestFielderInAngle(false, stroke.angle, false)) {
        stroke.type = Dot;
        stroke.path = FYRLive_GetBallPathForAngle(Dot, BallShotType::Stroke);
    }
    // The two or three is played as a catch that goes down, with its runs kept in
    // RunsAfterCatchDrop. This must precede PlacePath, which sends a FielderCatch to SetUpCatch.
    if (stroke.isLoft && isTwoOrThree && fielding.isCatchDrop) {
        fielding.RunsAfterCatchDrop = stroke.type == Double ? 2 : 3;
        stroke.type = FielderCatch;
        stroke.path = fielding.catchPath;
    }
    PlacePath(stroke);
}

// Exactly one way of placing applies to each type. A BowlerCatch is left alone because ChoosePath
// has already ended it above the bowler, and turning it would swing that end away.
void StrikeController::PlacePath(Stroke& stroke) {
    using enum BallpathType;
    if (stroke.type == FuserBoundaryCatchPath) {
        stroke.path->SetLastWaypoint(*stroke.boundaryCatchPoint);
    } else if (stroke.type == FielderCatch) {
        SetUpCatch(stroke);
    } else if (stroke.heldStraight) {
        RotateBallPath(180, *stroke.path);
    } else if (stroke.type != BowlerCatch) {
        RotateBallPath(stroke.angle, *stroke.path);
        LetFielderCutOff(stroke);
    }
    // Checked after LetFielderCutOff, so a four that was cut off is a Triple by now and keeps its
    // path. At 180 a four gets the one-bounce path; at 150 or 240 it does not.
    if (stroke.type == Four && stroke.angle > 150 && stroke.angle < 240) {
        stroke.path = FieldingManager::_instance->OneBounceLoftFour;
        RotateBallPath(stroke.angle, *stroke.path);
    }
}

// Applies to any four, and to twos and threes along the ground. A four becomes a three, the others
// a single.
void StrikeController::LetFielderCutOff(Stroke& stroke) {
    using enum BallpathType;
    FieldingManager& fielding = *FieldingManager::_instance;
    const bool isFour = stroke.type == Four;
    if (!isFour && (stroke.isLoft || (stroke.type != Double && stroke.type != Triple))) return;
    // Right only once the path has been turned to the angle of the stroke, which PlacePath does
    // just before.
    const Vec3 end = stroke.path->GetLastWaypointPosition();
    if (!fielding.IsAnyInFielderNearAngle(end, stroke.type)) return;
    const Ref<VEK_FielderController> fielder = isFour ? fielding.GetNearestOutFielderInAngle(end)
                                                      : fielding.GetNearestInFielderInAngle(end);
    if (!fielder) return;

    fielding.ForcedFieldingFielder = fielder;
    ConvertedTriple = isFour;
    stroke.type = isFour ? Triple : Single;
    stroke.path = FYRLive_GetBallPathForAngle(stroke.type, ShotTypeOf(stroke.isLoft));
    // Faces the path's node away from the fielder, with the direction flattened to the ground so
    // that the path doesn't tilt.
    stroke.path->node->SetRotation(
        math::LookRotation(ground::Flat(stroke.path->node->Position() - fielder->Position())));
    if (isFour) return;
    // The waypoint's place is saved before it is moved to the fielder, since the paths are shared
    // and the change would otherwise stay with later balls. A four has returned already, as its
    // end isn't moved.
    borrowedEnd = {stroke.path->GetLastWaypointTarget(),
                   stroke.path->GetLastWaypointTarget()->node->LocalPosition()};
    stroke.path->SetLastWaypoint(ground::AtHeight(fielder->Position(), kRollingHeight));
}

// For a premium catch, the fielder found for its id takes precedence over the one in range, and is
// enough by himself.
bool StrikeController::FindCatcher(const Stroke& stroke) {
    FieldingManager& fielding = *FieldingManager::_instance;
    fielding.SetFielderAngles();
    fielding.CatchFielder = fielding.GetCatchFielderInRange();
    fielding.fusorCatchFielder = fielding.GetFusorCatchFielder(stroke.catchId);
    if (fielding.isFusorCatch && fielding.fusorCatchFielder)
        fielding.CatchFielder = fielding.fusorCatchFielder;
    return static_cast<bool>(fielding.CatchFielder);
}

void StrikeController::SetUpCatch(Stroke& stroke) {
    FieldingManager& fielding = *FieldingManager::_instance;
    // Turns the angle by half a circle and keeps it from 0 to 360: 200 becomes 20, and 90 becomes
    // 270.
    stroke.angle += stroke.angle > 180 ? -180 : 180;
    // With no one to catch it, the ball becomes a single. Its path is turned by currentShotAngle,
    // because stroke.angle has just been reversed.
    if (!FindCatcher(stroke)) {
        stroke.type = BallpathType::Single;
        stroke.result = Result::bp1_onebounce;
        stroke.path = fielding.NoFielderCatchSinglePath;
        return RotateBallPath(currentShotAngle, *stroke.path);
    }

    const bool inField = !fielding.CatchFielder->IsFielderOutFielder();
    const bool flatLoft = stroke.isLoft && inField && !fielding.isCatchDrop;
    if (flatLoft) fielding.InfielderCatch = fielding.flatCatch = true;
    // A premium catch is quick only in the infield; other catches are quick when hit along the
    // ground or lofted flat to an infielder.
    const bool quick = fielding.isFusorCatch ? inField : flatLoft || !stroke.isLoft;
    stroke.path->GetWayPoint(1)->reachTime =
        quick ? fielding.TimeForFlatCatch : fielding.TimeForCatch;

    // Comes after InfielderCatch is set above, which ChooseCatchType reads.
    fielding.catchType = ChooseCatchType(stroke);
    const auto index = static_cast<size_t>(fielding.catchType);
    // A type beyond the table keeps the path's own end and the present trigger.
    if (index >= std::size(kCatchMarks)) return;
    const Node& catcher = *fielding.CatchFielder->node;
    fielding.catchTriggerValue = kCatchMarks[index].trigger.value_or(fielding.catchTriggerValue);
    // The offset is turned with the fielder, so the ball meets his hands whichever way he faces.
    stroke.path->SetLastWaypoint(catcher.Position() +
                                 catcher.TransformDirection(kCatchMarks[index].offset));
}

// The first case that applies decides. A premium catch also sets flatCatch, so the call isn't free
// of side effects.
CatchType StrikeController::ChooseCatchType(const Stroke& stroke) const {
    using enum CatchType;
    FieldingManager& fielding = *FieldingManager::_instance;
    if (battingController->battingJoystickController->shotType == ShotType::Stroke)
        return UpperHandCatch;
    if (fielding.isFusorCatch) {
        fielding.flatCatch = true;
        return CatchTypeOfId(stroke.catchId).value_or(UpperHandCatch);
    }
    if (fielding.isCatchDrop) return RunForwardDiveCatch;
    if (fielding.IsFlatInfieldCatch())
        return Random().Range(0, 2) == 0 ? InfieldLeftCatch : InfieldDiveCatch;
    if (fielding.InfielderCatch)
        return Random().Range(0, 3) < 2 ? UpperHandCatch : InfieldRunningCatch;
    return DrawOutfieldCatch(fielding);
}

}  // namespace game
