/*
 * Aims the head bone at a target within its limits, or eases it back to the body's heading when
 * the target doesn't suit.
 */
#include "game/batting/batsman/head.h"

#include "game/foundation/util/utility.h"

namespace game {

REGISTER(Head);

void Head::Look(NodeOf target, NodeOf body) {
    if (!target) return;
    const Vec3 offset = target->Position() - node->Position();
    if (math::SquaredLength(offset) < MAX_TARGET_CLOSEUP_SQR_DISTANCE ||
        !Utility::IsFront(target->Position(), body))
        return Relax(body);

    // Measured from the neck, so that the head's own turn does not feed back.
    const Vec3 angles =
        math::EulerAngles(math::LookRotation(node->Parent()->InverseTransformDirection(offset)));
    // DeltaAngle makes the angles signed before clamping: a pitch of 350 becomes -10 and is kept,
    // while 330 becomes -30 and stops at -20.
    node->SetLocalEulerAngles(
        {math::Clamp(math::DeltaAngle(0, angles.x), -minPitchAngle, maxPitchAngle),
         math::Clamp(math::DeltaAngle(0, angles.y), -minYawAngle, maxYawAngle), 0});
}

void Head::Relax(NodeOf body) {
    node->SetRotation(math::Slerp(node->Rotation(), math::LookRotation(body->Forward()),
                                  Time::Delta() * MAX_TURN_SPEED));
}

}  // namespace game
