/*
 * Adds a sideways step and a lift of the arms on top of the playing clip. `Reach` stores a clamped
 * goal and its timing, `Update` undoes the last bend and slides the figure, and `AfterAnimation`
 * bends both arms afresh. A `duration` of zero means that nothing is added.
 */
#include "game/batting/batsman/bat_reach.h"

namespace game {
namespace {

/// After the contact the arms go back to the clip over this long. He stays where he stepped.
constexpr float kReleaseSeconds = 0.25f;

}  // namespace

REGISTER(BatReach);

void BatReach::Reach(Vec3 offset, float seconds) {
    wanted = {math::Clamp(offset.x, -longestStep, longestStep),
              math::Clamp(offset.y, -deepestDip, highestLift), 0};
    // Starts one frame back, so the first frame already shows some movement.
    startTime = Time::Now() - Time::Delta();
    duration = seconds;
}

void BatReach::Rest() {
    wanted = {};
    duration = 0;
    // The arms are not touched here; the next `Update` unbends them.
    figure->SetLocalPosition({});
}

float BatReach::Elapsed() const {
    return static_cast<float>(Time::Now() - startTime);
}

void BatReach::Update() {
    for (Arm& arm : arms) Unbend(arm);
    if (duration == 0) return;
    figure->SetPosition(node->Position() +
                        kRight * math::SmoothStep(0, wanted.x, Elapsed() / duration));
}

void BatReach::AfterAnimation() {
    if (duration == 0) return;
    // Rises to the contact, then falls. With a duration of 0.5, the share is 0.5 at 0.25 seconds
    // and again at 0.625, and gone by 0.75.
    const float share =
        std::min(Elapsed() / duration, 1 - (Elapsed() - duration) / kReleaseSeconds);
    if (share <= 0) return;
    for (Arm& arm : arms) MoveHand(arm, kUp * math::SmoothStep(0, wanted.y, share));
}

void BatReach::Unbend(Arm& arm) {
    // Emptying the store makes each saved pose go back only once.
    const auto pose = std::exchange(arm.unbent, std::nullopt);
    if (!pose) return;
    arm.upper->SetLocalRotation((*pose)[0]);
    arm.lower->SetLocalRotation((*pose)[1]);
    arm.hand->SetLocalRotation((*pose)[2]);
}

void BatReach::MoveHand(Arm& arm, Vec3 offset) {
    const Quat upper = arm.upper->LocalRotation(), lower = arm.lower->LocalRotation(),
               hand = arm.hand->LocalRotation();
    arm.unbent = {upper, lower, hand};

    // All in the shoulder's space, where a left-hander's mirror does not show.
    const Vec3 root = arm.upper->LocalPosition();
    const Vec3 toElbow = upper * arm.lower->LocalPosition(),
               forearm = upper * lower * arm.hand->LocalPosition();
    const Vec3 toGoal =
        arm.upper->Parent()->InverseTransformPoint(arm.hand->Position() + offset) - root;
    const float upperLength = math::Length(toElbow), lowerLength = math::Length(forearm);
    // Keeps the goal within what the two bones can span, from almost folded to fully stretched.
    const float span = math::Clamp(math::Length(toGoal), std::abs(upperLength - lowerLength) + 0.5f,
                                   upperLength + lowerLength);

    // The elbow keeps to the side that it was on.
    const Vec3 along = math::Normalized(toGoal),
               outward = math::Normalized(math::ProjectOnPlane(toElbow, along));
    // The law of cosines gives how far along the line the elbow lies. Bones of 5 and 5 with a span
    // of 8 give 4, and the elbow then stands 3 off the line.
    const float reach =
        (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
    const Vec3 elbow =
        along * reach +
        outward * std::sqrt(std::max(upperLength * upperLength - reach * reach, 0.0f));

    const Quat newUpper = math::FromToRotation(toElbow, elbow) * upper;
    const Quat newLower = math::FromToRotation(forearm, along * span - elbow) * upper * lower;
    arm.upper->SetLocalRotation(newUpper);
    arm.lower->SetLocalRotation(glm::inverse(newUpper) * newLower);
    // Cancels the new arm rotation, so the hand and the bat keep the clip's orientation.
    arm.hand->SetLocalRotation(glm::inverse(newLower) * upper * lower * hand);
}

}  // namespace game
