#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
namespace ui {
class Group;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class Ball;

/// Counts up the length of a six beside the ball.
class SixDistanceMeter : public Behaviour {
public:
    /// Metres of the last six that was measured; the opponent is told after every ball.
    static inline int sixDistancePlayer = 0;

    /// `max` is excluded.
    void ShowSixDistance(int min, int max, bool isSlowIncrement);
    void HideSixDistance();

private:
    void Update() override;

    Ref<Ball> target;
    Ref<ui::Label> sixDistance;
    Ref<ui::Group> canvasGroup;
    bool isShowSixController = true, isShowSix = false;
    float speedOfSix = 3, incrementVal = 0;
    int randomDivider = 0;

    REFLECT(SixDistanceMeter, target, sixDistance, canvasGroup, isShowSixController);
};

}  // namespace game
