#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Bends a stroke towards the ball, which never comes exactly where the clip has it: the figure
/// steps across to the line, and the arms carry the bat up or down.
class BatReach : public Behaviour {
public:
    /// Has the bat `offset` from where the clip puts it, as far as he can, in that many seconds.
    void Reach(Vec3 offset, float seconds);
    /// What the arms add at the hit frame.
    Vec3 Lift() const { return {0, wanted.y, 0}; }
    /// Back to the clip and to his place, at once.
    void Rest();

private:
    struct Arm {
        Ref<Node> upper, lower, hand;

        REFLECT(Arm, upper, lower, hand);
    };

    void Update() override;
    void AfterAnimation() override;
    static void MoveHand(const Arm& arm, Vec3 offset);

    Ref<Node> figure, hips, bat;
    std::array<Arm, 2> arms;
    float longestStep = 7, highestLift = 4.5f, deepestDip = 2.5f;

    Vec3 wanted;
    double startTime = 0;
    float duration = 0;

    REFLECT(BatReach, figure, hips, bat, arms, longestStep, highestLift, deepestDip);
};

}  // namespace game
