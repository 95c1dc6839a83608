#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// Slides the HUD out of the way of a stroke, and back. After an over's last ball the scores stay.
class GameHud_Animator : public Behaviour {
public:
    void PlayAnimation_Scoreboard(bool isExit);
    void PlayAnimation_LastBall(bool isExit);

private:
    /// One part's way out. Its node rests at position 0.
    struct Slide {
        Ref<ui::Rect> target;
        Vec2 offset;
        float startAt = 0, duration = 0.3f;
        Ease ease = Ease::InQuad;

        REFLECT(Slide, target, offset, startAt, duration, ease);
    };

    void Play(bool isExit, bool withScores);

    Slide animData_Scoreboard_Player, animData_Scoreboard_Opponent, animData_TotalScore;
    Slide animData_Radar, animData_Emoji, animData_Joystick, animData_ShotButtons, animData_Slider;
    tween::Sequence sequence;

    REFLECT(GameHud_Animator, animData_Scoreboard_Player, animData_Scoreboard_Opponent,
            animData_TotalScore, animData_Radar, animData_Emoji, animData_Joystick,
            animData_ShotButtons, animData_Slider);
};

}  // namespace game
