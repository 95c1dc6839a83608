#pragma once

#include <map>

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"

namespace game {

/// Looks at the ball and the fielders after every frame, for what a spectator would find wrong.
class BallWatch {
public:
    /// The worst of its kind so far, and the clip in which it happened.
    struct Worst {
        float amount = 0;
        std::string clip;

        void Note(float value, const std::string& state) {
            if (value > amount) *this = {value, state};
        }
    };

    /// Units that the ball jumped into or out of a hand, beyond its own travel in that frame.
    Worst jump;
    /// Units a second by which a fielder's speed differed from that of his legs.
    Worst slide;
    /// The clips in which somebody took the ball.
    std::vector<std::string> takes;

    void Look() {
        const FieldingManager& fielding = *FieldingManager::_instance;
        LookAtBall(*fielding.cricketBall);
        for (const auto& fielder : fielding.allFielders) {
            if (!fielder->isBowler) LookAtFielder(*fielder);
        }
    }

private:
    void LookAtBall(const Ball& ball) {
        const Ref<Animator> holder = ball.node->GetInParent<Animator>();
        const float step = lastBall ? math::Distance(*lastBall, ball.Position()) : 0;
        if (lastBall && holder && holder != lastHolder) {
            jump.Note(step - lastStep, holder->CurrentState());
            takes.push_back(holder->CurrentState());
        }
        lastBall = ball.Position();
        lastHolder = holder;
        lastStep = step;
    }

    void LookAtFielder(const VEK_FielderController& fielder) {
        const auto [last, isFirstLook] = places.try_emplace(&fielder, fielder.Position());
        const float speed =
            ground::Distance(std::exchange(last->second, fielder.Position()), fielder.Position()) /
            Time::Delta();
        const Animator& animator = *fielder.animator;
        const std::string state = animator.CurrentState();
        float error = 0;
        if (state == "idle" || state == "ReadyToPick" || state == "Throw") error = speed;
        // A frame holds a whole number of fixed steps, so one may be missing or added.
        constexpr float kStride = 60;
        if (state == "Run")
            error = std::abs(speed - kStride * animator.speed) -
                    kStride * Time::kFixedStep / Time::Delta();
        if (isFirstLook || animator.IsInTransition()) error = 0;
        // The one frame in which he sets off or stops is no slide.
        const float lastError = std::exchange(lastErrors[&fielder], error);
        slide.Note(std::min(error, lastError), state);
    }

    std::optional<Vec3> lastBall;
    Ref<Animator> lastHolder;
    float lastStep = 0;
    std::map<const VEK_FielderController*, Vec3> places;
    std::map<const VEK_FielderController*, float> lastErrors;
};

}  // namespace game
