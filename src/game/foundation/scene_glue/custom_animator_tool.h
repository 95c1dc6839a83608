#pragma once

#include <span>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// The base of the animators whose steps are listed in a scene file.
class CustomAnimatorTool : public Behaviour {
public:
    enum class AnimType { Fade, Scale, MovePos, FillIn, Shake, Rotate };
    enum class Rotatetype { Rotate, LocalRotate, PunchRotation, ShakeRotation };

    /// One tween. `animType` picks the target that moves; the `canChange` flags hold for any type.
    struct AnimData {
        std::string title;
        AnimType animType = AnimType::Fade;
        /// -1 is for ever; 0 is once, like 1.
        int loopCycle = 1;
        tween::Loop loopType = tween::Loop::Restart;
        Ease ease = Ease::Unset;
        /// Seconds; `startAt` is the step's place in its sequence.
        float startAt = 0, duration = 0, delay = 0;

        /// The label fades only when there is no image.
        Ref<ui::Image> targetObject_Image;
        Ref<ui::Label> targetObject_Text;
        bool canCahngeStartingFade = false;
        float startValue_Fade = 0, targetValue_Fade = 0;

        Ref<ui::Rect> targetObject_MovePos;
        bool canChangeStartingPos = false;
        Vec2 startValue_Pos{0}, targetValue_Pos{0};

        Ref<ui::Rect> targetObject_Scale;
        bool canChangeStartingScale = false;
        Vec3 startValue_Scale{0}, targetValue_Scale{0};

        Ref<ui::Image> targetObject_FillingAmount;
        bool canChangeStartingFillAmount = false;
        float startValue_FillAmount = 0, targetValue_FillAmount = 0;

        Ref<ui::Rect> targetObject_Shake;
        int shake_Strength = 0, shake_Vibration = 10;

        Ref<ui::Rect> targetObject_Rotate;
        bool canChangeStartingRotate = false;
        Rotatetype rotate_Type = Rotatetype::Rotate;
        /// Degrees; for a punch, the target is the punch.
        Vec3 startValue_Rotate{0}, targetValue_Rotate{0};
        tween::Turn rotate_Mode = tween::Turn::Shortest;
        int rotate_Vibration = 10, rotate_Elastic = 1, rotate_Strength = 0;

        /// For the derived animators; the base does not read these.
        bool canChangeStartingColor = false;
        Color startValue_Color, targetValue_Color;

        /// Aims the step at a rectangle. A fade and a fill stay as they are.
        void Set_DynamicTargetObject(const Ref<ui::Rect>& target);

        REFLECT(AnimData, title, animType, loopCycle, loopType, ease, startAt, duration, delay,
                targetObject_Image, targetObject_Text, canCahngeStartingFade, startValue_Fade,
                targetValue_Fade, targetObject_MovePos, canChangeStartingPos, startValue_Pos,
                targetValue_Pos, targetObject_Scale, canChangeStartingScale, startValue_Scale,
                targetValue_Scale, targetObject_FillingAmount, canChangeStartingFillAmount,
                startValue_FillAmount, targetValue_FillAmount, targetObject_Shake, shake_Strength,
                shake_Vibration, targetObject_Rotate, canChangeStartingRotate, rotate_Type,
                startValue_Rotate, targetValue_Rotate, rotate_Mode, rotate_Vibration,
                rotate_Elastic, rotate_Strength, canChangeStartingColor, startValue_Color,
                targetValue_Color);
    };

    static void Set_StartingPoint(const AnimData& step);
    /// Unset for a fade without a target.
    static tween::Tween Get_Tween(const AnimData& step);

    /// Rewinds and ends `sequence`, applies every step's start values, and plays the steps as a new
    /// one that ends with `owner`. Gives that, for an `OnComplete`.
    static tween::Sequence& PlaySteps(tween::Sequence& sequence, const Ref<Object>& owner,
                                      std::span<const AnimData> steps);

    REFLECT(CustomAnimatorTool);
};

using AnimData = CustomAnimatorTool::AnimData;

}  // namespace game
