/*
 * Turns a set of controls into placements for the bones and the bat. Solver first settles the
 * trunk: in repeated passes it eases the bat clear, leans towards hands that are out of reach and
 * sinks towards planted feet, carrying hips, lean, extra heel and bat from pass to pass. Then it
 * places head, legs, left arm, bat and right arm. ArmGoal and LegGoal say where a limb should end,
 * blended between joint angles and a target, and Bend finds the two bone rotations that get there.
 * A bone hangs from its parent's placement, so parents must come first.
 */
#include "content_builder/clips/pose_solver.h"

#include <algorithm>
#include <cmath>

namespace builder {
namespace {

using glm::quat;
using glm::vec3;

constexpr vec3 kRight{1, 0, 0};
constexpr vec3 kUp{0, 1, 0};
constexpr vec3 kFront{0, 0, 1};
constexpr quat kUnturned{1, 0, 0, 0};

/// A limb is never pulled quite straight, so that its joint doesn't snap.
constexpr float kFullStretch = 0.995f;
constexpr int kReachPasses = 10;
constexpr int kPalmPasses = 3;
constexpr float kPalmLength = 0.9f;
constexpr float kMaxNeckYaw = 85;
constexpr float kMaxNeckPitch = 60;
constexpr float kLowestWrist = 0.6f;
constexpr float kLowestKnee = 0.6f;
constexpr float kLowestAnkle = 0.85f;
constexpr vec3 kBatToe{0, -6.9f, 0};
constexpr float kBatTop = 1.4f;

struct Sphere {
    bone::Id carrier;
    vec3 offset;
    float radius;
};
constexpr Sphere kInTheBatsWay[] = {{bone::Head, {0, 1.1f, 0.2f}, 2.2f},
                                    {bone::Chest, {0, 0.6f, 0}, 1.5f}};

/// The handle runs slantwise through the fist. In the hand's space: towards the blade, and
/// square to that towards the wrist.
constexpr vec3 kHandleInHand{0, -0.6f, 0.8f};
// Both vectors have length 1 and are square to each other (-0.48 + 0.48 = 0), as Frame requires.
// Change one and the other must follow.
constexpr vec3 kWristInHand{0, 0.8f, 0.6f};

quat About(vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

// In degrees, with roll applied first and yaw last. A positive pitch tips the front downward, so
// it bows a trunk and raises a heel.
quat Turn(vec3 yawPitchRoll) {
    return About(kUp, yawPitchRoll.x) * About(kRight, yawPitchRoll.y) *
           About(kFront, -yawPitchRoll.z);
}

// `axis` must have length 1, or the wrong amount is taken away.
vec3 SquareTo(vec3 vector, vec3 axis) {
    return vector - axis * glm::dot(vector, axis);
}

vec3 DirectionOr(vec3 vector, vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-4f ? vector / length : fallback;
}

/// The rotation that takes y to `up` and z to `front`, which are square to each other.
quat Frame(vec3 up, vec3 front) {
    return glm::normalize(glm::quat_cast(glm::mat3(glm::cross(up, front), up, front)));
}

// For a limb that hangs down, a swing of 90 brings it level to the front. The twist is applied
// first, about the limb's own length, so it doesn't move the limb's end while the joint is
// straight.
quat RootJoint(const Controls::Joints& joints, Side side) {
    return About(kRight, -joints.swing) * About(kFront, SignOf(side) * joints.out) *
           About(kUp, -SignOf(side) * joints.twist);
}

/// Two bones with a hinge between them; `upper` is followed by the lower bone and the end.
struct Limb {
    // The skeleton must number the bones of a limb in sequence: `upper + 1` and `upper + 2` are
    // used as the lower bone and the end, and `upper + 3` as the one beyond.
    int upper;
    float hingeSign;  ///< +1 where the joint points forward (a knee), -1 backward (an elbow).

    float UpperLength() const { return glm::length(RestOffset(upper + 1)); }
    float LowerLength() const { return glm::length(RestOffset(upper + 2)); }
    float Reach() const { return (UpperLength() + LowerLength()) * kFullStretch; }
};

Limb ArmLimb(Side side) {
    return {OnSide(bone::LeftUpperArm, side), -1};
}

Limb LegLimb(Side side) {
    return {OnSide(bone::LeftUpperLeg, side), 1};
}

/// Where a limb should end, and the way its joint should point.
struct LimbGoal {
    vec3 end;
    vec3 pole;
};

class Solver {
public:
    explicit Solver(const Controls& controls) : controls(controls), hips(controls.hips) {
        bat = {controls.handle, BatRotation(controls.swing)};
        // Raises the whole bat until its toe is on the ground: a toe at -0.4 lifts it by 0.4.
        bat.position.y -= std::min(0.0f, (bat * kBatToe).y);
    }

    Pose Solve() {
        // Hands and feet pull on the same hips, and each pull covers only part of its gap, so they
        // settle over several passes. The trunk is placed again in between because the feet must
        // be measured from the hips that the hands have just moved.
        for (int pass = 0; pass < kReachPasses; ++pass) {
            PlaceTrunk();
            KeepBatClear();
            for (Side side : kSides) LeanTowardsHand(side);
            PlaceTrunk();
            for (Side side : kSides) SinkTowardsFoot(side);
        }
        PlaceTrunk();
        PlaceHead();
        for (Side side : kSides) PlaceLeg(side);
        // The bat is fitted to the finished left hand, and the right arm then aims for the grip on
        // that final bat. Another order would leave the right hand on the bat's earlier place.
        PlaceArm(Side::Left);
        PlaceBat();
        PlaceArm(Side::Right);
        return pose;
    }

private:
    void Place(int id, quat localRotation) {
        pose[id] = pose[Skeleton()[id].parent] * Placement{RestOffset(id), localRotation};
    }

    // Takes a rotation in the figure's space, where Place takes one relative to the parent. Only
    // the position comes from the parent here.
    void PlaceTurned(int id, quat rotation) {
        pose[id] = {pose[Skeleton()[id].parent] * RestOffset(id), rotation};
    }

    void PlaceTrunk() {
        pose[bone::Hips] = {hips, Turn(controls.body) * About(kUp, controls.spin)};
        // Spine and chest each take half of the angles, so a chest yaw of 40 becomes 20 and 20.
        // The lean goes in front because it is a turn in the figure's space.
        const quat half = Turn(controls.chest * 0.5f);
        PlaceTurned(bone::Spine, lean * pose[bone::Hips].rotation * half);
        Place(bone::Chest, half);
        for (Side side : kSides) {
            Place(OnSide(bone::LeftUpperLeg, side), kUnturned);
            PlaceShoulder(side);
        }
    }

    /// The collar bone follows the arm a little: up when it is raised, round when it reaches.
    void PlaceShoulder(Side side) {
        const int shoulder = OnSide(bone::LeftShoulder, side);
        // Measures from an unturned collar bone on each call, so the turn doesn't build up from
        // pass to pass. The upper arm is placed again at the end because its parent has moved.
        Place(shoulder, kUnturned);
        Place(shoulder + 1, kUnturned);
        const vec3 toHand = glm::conjugate(pose[bone::Chest].rotation) *
                            (ArmGoal(side).end - pose[shoulder + 1].position) /
                            ArmLimb(side).Reach();
        // A hand at half the arm's reach above the shoulder gives 22 * 0.6 = 13.2 degrees.
        const float raise = 22 * std::clamp(toHand.y + 0.1f, 0.0f, 1.0f);
        const float round = 16 * std::clamp(toHand.z - toHand.x * SignOf(side) * 0.5f, -0.6f, 1.2f);
        Place(shoulder, About(kUp, -SignOf(side) * round) * About(kFront, SignOf(side) * raise));
        Place(shoulder + 1, kUnturned);
    }

    void PlaceHead() {
        Place(bone::Neck, kUnturned);
        const vec3 to = glm::conjugate(pose[bone::Chest].rotation) *
                        (controls.look - pose[bone::Neck] * vec3(0, 1.8f, 0));
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        const float pitch = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
        // What lies straight behind is given up gradually, or the head would whip across.
        const float inView = 1 - glm::smoothstep(140.0f, 180.0f, std::abs(yaw));
        // A yaw of 100 is held at 85; at 160 half of the view is given up and 42.5 remains.
        const vec3 towards(std::clamp(yaw, -kMaxNeckYaw, kMaxNeckYaw) * inView,
                           std::clamp(pitch, -kMaxNeckPitch, kMaxNeckPitch), 0);
        quat turn = Turn(towards * controls.gaze);
        // The eyes stay nearly level however the trunk is bent.
        const quat facing = pose[bone::Chest].rotation * turn;
        const float slope = glm::degrees(std::asin(std::clamp((facing * kRight).y, -1.0f, 1.0f)));
        turn = turn * About(kFront, -0.6f * slope * controls.gaze) * Turn(controls.head);
        Place(bone::Neck, glm::slerp(kUnturned, turn, 0.4f));
        // The neck shows 40% of the turn, but the head is set from the chest with all of it, so
        // the neck's share isn't added twice.
        PlaceTurned(bone::Head, pose[bone::Chest].rotation * turn);
    }

    /// The goal that the limb's own joint angles give.
    LimbGoal JointGoal(const Limb& limb, quat parent, const Controls::Joints& joints,
                       Side side) const {
        const quat upper = parent * RootJoint(joints, side);
        const quat lower = upper * About(kRight, limb.hingeSign * joints.bend);
        // Turned by half the bend, the front axis lies along the line that halves the joint's
        // angle, which is the way a knee points. The sign reverses it for an elbow.
        const quat middle = upper * About(kRight, limb.hingeSign * joints.bend / 2);
        return {pose[limb.upper].position + upper * RestOffset(limb.upper + 1) +
                    lower * RestOffset(limb.upper + 2),
                middle * kFront * limb.hingeSign};
    }

    /// The hand turns about the handle so that its wrist is on the side of its shoulder.
    quat GripRotation(Side side) const {
        const vec3 along = bat.rotation * -kUp;
        const vec3 toShoulder =
            glm::normalize(pose[ArmLimb(side).upper].position - bat * HandleGrip(side));
        const vec3 face = bat.rotation * kFront;
        const vec3 wrist =
            DirectionOr(SquareTo(toShoulder, along) - face * (0.15f * SignOf(side)), face);
        // Undoes the handle's slant within the hand, then lays the result on the bat:
        // `kHandleInHand` ends up along the blade and `kWristInHand` towards the shoulder.
        return Frame(along, wrist) * glm::conjugate(Frame(kHandleInHand, kWristInHand));
    }

    // How much the hand is bound to a target. At 0 the arm merely follows its joint angles and
    // must not drag the trunk along.
    float HandWeight(Side side) const {
        return std::min(1.0f, controls.ArmOn(side).reach + controls.ArmOn(side).hold);
    }

    LimbGoal ArmGoal(Side side) const {
        const Controls::Arm& arm = controls.ArmOn(side);
        const quat chest = pose[bone::Chest].rotation;
        const vec3 shoulder = pose[ArmLimb(side).upper].position;
        LimbGoal goal = JointGoal(ArmLimb(side), chest, arm.joints, side);

        const vec3 reached = arm.palm - DirectionOr(arm.palm - shoulder, kFront) * kPalmLength;
        const vec3 holding = bat * HandleGrip(side) - GripRotation(side) * PalmOffset(side);
        // Both differences are taken from the same joint goal, so this is a weighted mean while
        // the weights add up to at most 1: with 0.5 and 0.5 nothing of the joint angles is left.
        goal.end += (reached - goal.end) * arm.reach + (holding - goal.end) * arm.hold;
        goal.end.y = std::max(goal.end.y, kLowestWrist);

        // An elbow hangs down and out from an arm that points ahead, and keeps that bearing.
        const vec3 along = DirectionOr(goal.end - shoulder, kFront);
        const vec3 hanging = chest * vec3(glm::mix(0.2f, 0.6f, arm.hold) * SignOf(side), -0.8f, 0);
        const vec3 pole =
            About(along, SignOf(side) * arm.elbow) * (quat(chest * kFront, along) * hanging);
        goal.pole = glm::mix(goal.pole, pole, HandWeight(side));
        return goal;
    }

    Placement PlantedFoot(Side side) const {
        const Controls::Foot& foot = controls.LegOn(side).foot;
        const quat rotation = Turn({foot.yaw, foot.heel + extraHeel[static_cast<size_t>(side)], 0});
        const vec3 toes(foot.x, Skeleton()[bone::LeftToes].rest.y + foot.lift, foot.z);
        // The foot is given by its toes, and the ankle is worked back from them. Raising the heel
        // therefore lifts the ankle over toes that stay in place.
        return {toes - rotation * RestOffset(bone::LeftToes), rotation};
    }

    LimbGoal LegGoal(Side side) const {
        const Controls::Leg& leg = controls.LegOn(side);
        const quat pelvis = pose[bone::Hips].rotation;
        LimbGoal goal = JointGoal(LegLimb(side), pelvis, leg.joints, side);
        const vec3 ankle = PlantedFoot(side).position;
        const vec3 along = DirectionOr(ankle - pose[LegLimb(side).upper].position, -kUp);
        const vec3 facing = About(kUp, leg.foot.yaw) * kFront + pelvis * kFront * 0.3f;
        goal.pole = glm::mix(goal.pole, quat(-kUp, along) * facing, leg.plant);
        goal.end = glm::mix(goal.end, ankle, leg.plant);
        goal.end.y = std::max(goal.end.y, kLowestAnkle);
        return goal;
    }

    // The part of the way to `end` that the limb can't cover, as a vector. It is zero within
    // reach, so a limb that reaches doesn't pull.
    vec3 Shortfall(const Limb& limb, vec3 end) const {
        const vec3 to = end - pose[limb.upper].position;
        return DirectionOr(to, kUp) * std::max(0.0f, glm::length(to) - limb.Reach());
    }

    /// Eases the bat and the hands on it out of the helmet and the chest.
    void KeepBatClear() {
        const Placement& chest = pose[bone::Chest];
        const vec3 hands = chest.Inverse() * bat.position - vec3(0, 1, 0);
        // In front of the chest the hands need 2.7 of room, far out to the side only 0.9. At the
        // centre with 1.5 of room the bat moves 1.2 forward.
        const float aside = glm::smoothstep(2.0f, 5.0f, std::hypot(hands.x, hands.y));
        bat.position +=
            chest.rotation * kFront * std::max(0.0f, glm::mix(2.7f, 0.9f, aside) - hands.z);
        for (const auto& [id, offset, radius] : kInTheBatsWay) {
            const vec3 centre = pose[id] * offset;
            // The point of the bat's axis nearest to the centre, kept between toe and top. Only
            // what is missing from the radius is pushed, so a bat outside the sphere stays where
            // it is.
            const float along = std::clamp((bat.Inverse() * centre).y, kBatToe.y, kBatTop);
            const vec3 away = bat * vec3(0, along, 0) - centre;
            bat.position += DirectionOr(away, kUp) * std::max(0.0f, radius - glm::length(away));
        }
    }

    void LeanTowardsHand(Side side) {
        const vec3 gap = Shortfall(ArmLimb(side), ArmGoal(side).end) * HandWeight(side);
        const vec3 lever = pose[ArmLimb(side).upper].position - pose[bone::Spine].position;
        // Tilts the shoulder about the foot of the spine by 0.3 of the gap and shifts the hips by
        // a quarter of it. The turn is added to the lean of earlier passes.
        lean = quat(glm::normalize(lever), glm::normalize(lever + gap * 0.3f)) * lean;
        hips += gap * 0.25f;
    }

    /// A trailing foot comes up on its toes before the hips give way.
    void SinkTowardsFoot(Side side) {
        const Controls::Leg& leg = controls.LegOn(side);
        const vec3 gap = Shortfall(LegLimb(side), LegGoal(side).end) * leg.plant * leg.plant;
        // Positive only when the foot lies behind, against its own facing. A gap of 0.5 straight
        // back adds 20 degrees, and keyed and extra heel together are held to 60 unless the key
        // alone is higher.
        const float trailing = std::max(0.0f, -glm::dot(gap, About(kUp, leg.foot.yaw) * kFront));
        float& heel = extraHeel[static_cast<size_t>(side)];
        heel = std::min(heel + 40 * trailing, std::max(0.0f, 60 - leg.foot.heel));
        hips += gap * 0.7f;
    }

    void Bend(const Limb& limb, const LimbGoal& goal) {
        const float upper = limb.UpperLength();
        const float lower = limb.LowerLength();
        const vec3 start = pose[limb.upper].position;
        const vec3 along = DirectionOr(goal.end - start, -kUp);
        // The three sides must form a triangle or the root below has no real value. The span has
        // to stay below the sum of the bone lengths and above their difference.
        const float span = std::clamp(glm::distance(goal.end, start), 1.2f, limb.Reach());
        const vec3 pole = DirectionOr(SquareTo(goal.pole, along), kFront);
        // The law of cosines: how far along the line to the goal the joint lies, before it moves
        // out towards the pole. Bones of 3 and 3 with a span of 4 give 2 along and 2.24 out.
        const float ahead = (span * span + upper * upper - lower * lower) / (2 * span);
        const vec3 joint = along * ahead + pole * std::sqrt(upper * upper - ahead * ahead);
        const vec3 hinge = glm::cross(-along, pole * limb.hingeSign);
        // A bone runs down its own y axis, so `up` is the reverse of its direction. Sharing one
        // hinge axis keeps both bones bending in the same plane.
        const auto pointing = [&](vec3 direction) {
            const vec3 up = -glm::normalize(direction);
            return Frame(up, glm::cross(hinge, up));
        };
        PlaceTurned(limb.upper, pointing(joint));
        PlaceTurned(limb.upper + 1, pointing(along * span - joint));
    }

    static void KeepToesUp(Placement& foot) {
        const vec3 toes = foot.rotation * RestOffset(bone::LeftToes);
        // The least height of the toes relative to the ankle. An ankle that is itself no higher
        // than resting toes is left alone, as no downward slope could meet the limit.
        const float lowest = Skeleton()[bone::LeftToes].rest.y - foot.position.y;
        if (toes.y >= lowest || lowest >= 0) return;
        const vec3 level = DirectionOr(SquareTo(toes, kUp), kFront);
        const vec3 raised =
            level * std::sqrt(glm::dot(toes, toes) - lowest * lowest) + kUp * lowest;
        foot.rotation = quat(glm::normalize(toes), glm::normalize(raised)) * foot.rotation;
    }

    void PlaceLeg(Side side) {
        const Controls::Leg& leg = controls.LegOn(side);
        const Limb limb = LegLimb(side);
        LimbGoal goal = LegGoal(side);
        Bend(limb, goal);
        // A knee that would sink into the turf is turned out sideways instead.
        for (int pass = 0; pass < kReachPasses; ++pass) {
            const float depth = kLowestKnee - pose[limb.upper + 1].position.y;
            if (depth <= 0) break;
            // The nudge grows with the depth, and goes up as well as out. The loop ends as soon as
            // the knee is high enough.
            goal.pole = glm::normalize(goal.pole) +
                        (pose[bone::Hips].rotation * kRight * SignOf(side) + kUp) * (0.15f * depth);
            Bend(limb, goal);
        }
        const quat relaxed = pose[limb.upper + 1].rotation * About(kRight, 25);
        PlaceTurned(limb.upper + 2, glm::slerp(relaxed, PlantedFoot(side).rotation, leg.plant));
        KeepToesUp(pose[limb.upper + 2]);
        // Toes bend back by the heel's angle to lie flat on the ground. The bend fades as the foot
        // rises, to half at a lift of 0.4, and is gone from 0.8.
        const float pressed = leg.plant * (1 - glm::smoothstep(0.0f, 0.8f, leg.foot.lift));
        const float heel = leg.foot.heel + extraHeel[static_cast<size_t>(side)];
        Place(limb.upper + 3, About(kRight, -std::clamp(heel, 0.0f, 70.0f) * pressed));
    }

    void PlaceArm(Side side) {
        const Controls::Arm& arm = controls.ArmOn(side);
        const Limb limb = ArmLimb(side);
        const float sign = SignOf(side);
        const quat wrist = About(kUp, -sign * arm.wristRoll) * About(kFront, -sign * arm.wristBend);
        const LimbGoal wanted = ArmGoal(side);
        LimbGoal goal = wanted;
        // Where the palm lies depends on how the forearm comes in, so the wrist homes in on it.
        for (int pass = 0; pass < kPalmPasses; ++pass) {
            Bend(limb, goal);
            const quat free = pose[limb.upper + 1].rotation * wrist;
            PlaceTurned(limb.upper + 2, glm::slerp(free, GripRotation(side), arm.hold));
            const vec3 guessed =
                DirectionOr(arm.palm - pose[limb.upper].position, kFront) * kPalmLength;
            // Swaps the palm offset guessed in ArmGoal for the one that this forearm really gives.
            // It starts from `wanted` each time, so corrections replace one another and don't add
            // up.
            goal.end = wanted.end + (guessed - free * PalmOffset(side)) * arm.reach;
        }
        Place(limb.upper + 3, About(kFront, -sign * 105 * std::max(arm.fist, arm.hold)));
    }

    /// The bat always lies in the top hand, and follows it when that hand is not steering it.
    void PlaceBat() {
        const Placement& hand = pose[bone::LeftHand];
        // The bat's y axis points away from the blade, hence the minus. This is how the bat lies
        // in the fist when the hand leads it.
        const quat carried = hand.rotation * Frame(-kHandleInHand, kWristInHand);
        bat.rotation = glm::slerp(carried, bat.rotation, controls.ArmOn(Side::Left).hold);
        // Puts the grip point of the bat onto the palm, whichever rotation was chosen, so the two
        // can't drift apart.
        bat.position = hand * PalmOffset(Side::Left) - bat.rotation * HandleGrip(Side::Left);
        pose[bone::Bat] = bat;
    }

    const Controls& controls;
    Pose pose;
    Placement bat;
    // A working copy that the passes shift; the keyed hips in `controls` stay unchanged.
    vec3 hips;
    quat lean = kUnturned;
    // In degrees by side, on top of the keyed heel. PlantedFoot reads it, so a heel raised in one
    // pass shortens the gap in the next.
    std::array<float, 2> extraHeel{};
};

}  // namespace

Pose SolvePose(const Controls& controls) {
    return Solver(controls).Solve();
}

// With all angles zero the blade hangs straight down. The twist turns it about its own length
// first; an arc of 90 then brings the toe level to the front, and the aim turns the whole swing
// about the vertical.
glm::quat BatRotation(const Controls::Swing& swing) {
    return About(kUp, swing.aim) * About(kFront, swing.tilt) * About(kRight, -swing.arc) *
           About(kUp, swing.twist);
}

// In the bat's space: the hands sit 0.5 to either side of its origin, one unit apart.
glm::vec3 HandleGrip(Side side) {
    return {0, -0.5f * SignOf(side), 0};
}

}  // namespace builder
