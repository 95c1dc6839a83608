#pragma once

#include <array>
#include <optional>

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
        /// As the clip has them, while they are bent.
        std::optional<std::array<Quat, 3>> unbent;

        REFLECT(Arm, upper, lower, hand);
    };

    void Update() override;
    void AfterAnimation() override;
    float Elapsed() const;
    static void MoveHand(Arm& arm, Vec3 offset);
    static void Unbend(Arm& arm);

    Ref<Node> figure;
    std::array<Arm, 2> arms;
    float longestStep = 7, highestLift = 5.5f, deepestDip = 2.5f;

    Vec3 wanted;
    double startTime = 0;
    float duration = 0;

    REFLECT(BatReach, figure, arms, longestStep, highestLift, deepestDip);
};

}  // namespace game
