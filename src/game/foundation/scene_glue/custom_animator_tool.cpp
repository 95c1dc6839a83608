/*
 * Turns the steps listed in a scene into one tween sequence. PlaySteps ends the former sequence,
 * then for each step puts the start values in place and inserts the tween from Get_Tween, which
 * takes the movement from Motion and adds easing, delay and loops. The step's type decides which
 * target fields Motion reads. Steps sit at their own start times, so they may overlap.
 */
#include "game/foundation/scene_glue/custom_animator_tool.h"

namespace game {
namespace {

using AnimType = CustomAnimatorTool::AnimType;
using Rotatetype = CustomAnimatorTool::Rotatetype;

Ref<ui::Graphic> FadeTarget(const AnimData& step) {
    if (step.targetObject_Image) return step.targetObject_Image;
    return step.targetObject_Text;
}

tween::Tween Rotation(const AnimData& step) {
    const Ref<Node> node = step.targetObject_Rotate->node;
    switch (step.rotate_Type) {
        case Rotatetype::Rotate:
            return tween::Rotate(node, step.targetValue_Rotate, step.duration, step.rotate_Mode);
        case Rotatetype::LocalRotate:
            return tween::LocalRotate(node, step.targetValue_Rotate, step.duration,
                                      step.rotate_Mode);
        case Rotatetype::PunchRotation:
            return tween::PunchRotation(node, step.targetValue_Rotate, step.duration,
                                        step.rotate_Vibration,
                                        static_cast<float>(step.rotate_Elastic));
        // Shakes by rotate_Strength on all three axes; targetValue_Rotate is not read here.
        case Rotatetype::ShakeRotation:
            return tween::ShakeRotation(node, step.duration, Vec3(step.rotate_Strength),
                                        step.rotate_Vibration);
    }
    return {};
}

tween::Tween Motion(const AnimData& step) {
    switch (step.animType) {
        case AnimType::Fade:
            // With neither image nor label the tween is unset, and PlaySteps leaves it out of the
            // sequence.
            if (!FadeTarget(step)) return {};
            return tween::Fade(FadeTarget(step), step.targetValue_Fade, step.duration);
        case AnimType::Scale:
            return tween::Scale(step.targetObject_Scale, step.targetValue_Scale, step.duration);
        case AnimType::MovePos:
            return tween::AnchorMove(step.targetObject_MovePos, step.targetValue_Pos,
                                     step.duration);
        case AnimType::FillIn:
            return tween::Fill(step.targetObject_FillingAmount, step.targetValue_FillAmount,
                               step.duration);
        case AnimType::Shake:
            return tween::ShakePosition(step.targetObject_Shake, step.duration,
                                        Vec3(step.shake_Strength, step.shake_Strength, 0),
                                        step.shake_Vibration);
        case AnimType::Rotate: return Rotation(step);
    }
    return {};
}

}  // namespace

REGISTER(CustomAnimatorTool);

// Fills the field that Motion reads for the current animType, so the type has to be set before the
// target.
void CustomAnimatorTool::AnimData::Set_DynamicTargetObject(const Ref<ui::Rect>& target) {
    if (animType == AnimType::Scale) targetObject_Scale = target;
    if (animType == AnimType::MovePos) targetObject_MovePos = target;
    if (animType == AnimType::Shake) targetObject_Shake = target;
    if (animType == AnimType::Rotate) targetObject_Rotate = target;
}

// A flag that is set needs its target in place, since the targets are used untested except for the
// fade's.
void CustomAnimatorTool::Set_StartingPoint(const AnimData& step) {
    if (step.canCahngeStartingFade && FadeTarget(step))
        FadeTarget(step)->SetAlpha(step.startValue_Fade);
    if (step.canChangeStartingFillAmount)
        step.targetObject_FillingAmount->SetFillAmount(step.startValue_FillAmount);
    if (step.canChangeStartingPos)
        step.targetObject_MovePos->SetAnchoredPosition(step.startValue_Pos);
    if (step.canChangeStartingScale)
        step.targetObject_Scale->node->SetLocalScale(step.startValue_Scale);
    if (step.canChangeStartingRotate)
        step.targetObject_Rotate->node->SetEulerAngles(step.startValue_Rotate);
}

tween::Tween CustomAnimatorTool::Get_Tween(const AnimData& step) {
    return Motion(step)
        .Ease(step.ease)
        .Delay(step.delay)
        .Loops(step.loopCycle == 0 ? 1 : step.loopCycle, step.loopType);
}

tween::Sequence& CustomAnimatorTool::PlaySteps(tween::Sequence& sequence, const Ref<Object>& owner,
                                               std::span<const AnimData> steps) {
    // Rewinding first takes the targets back to where the former sequence began; killing alone
    // would leave them wherever the interrupted movement had got to.
    sequence.Rewind();
    sequence.Kill();
    sequence = tween::NewSequence(owner);
    for (const AnimData& step : steps) {
        // Start values take effect now, not at the step's startAt: a step at 2 seconds shows its
        // start value from the beginning. If two steps set the same value on one target, the later
        // in the list wins.
        Set_StartingPoint(step);
        if (const tween::Tween motion = Get_Tween(step)) sequence.Insert(step.startAt, motion);
    }
    return sequence;
}

}  // namespace game
