#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class VisualAnimations;

/// An umpire: dressed for the format, he gives signals and makes way for running batsmen.
class Umpire : public Behaviour {
public:
    enum class State { Ready, ShowSignal, RunToWatchPoint };
    enum class Signal {
        Out,
        NotOut,
        Boundary,
        Sixer,
        Wide,
        NoBall,
        NoBallFreeHit,
        Bye,
        RevokeDecision,
        Replay
    };
    using UMPIRECALLBACK = std::function<void()>;

    State CurrentState() const { return currentState; }
    Ref<Node> LookTarget() const { return head; }
    void Enable(bool enable) { SetActive(enable); }
    void SetUmpireTexture();
    void SwapUmpires();
    void SetLegUmpire(bool isLeftHandBatsman);
    void Ready();
    /// Replaces signals that are still being given; their callback never runs.
    void ShowSignal(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals);
    void BowlingSideChanged(BowlingSide side);
    void BatsmanRunning();
    void BatsmanReachedCrease();

private:
    struct Gesture {
        std::string state;
        float seconds = 0;

        REFLECT(Gesture, state, seconds);
    };

    void Start() override;
    std::string CostumeName() const;
    void Wear(std::string name);
    Routine GiveSignals(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals);
    Routine RunToWatchPoint();
    Routine MoveToLocation(Vec3 location, float speed, Vec3 facing);
    Vec3 GroundLocation(Vec3 point) const { return {point.x, node->Position().y, point.z}; }

    bool isLegUmpire = false;
    Ref<Animator> animator;
    OptionalRef<VisualAnimations> visualAnimations;
    std::vector<Ref<Renderer>> costume;
    Ref<Node> head;
    Vec3 creasePosition;
    /// He runs to the first and backs to the second; mirrored in x for a bowler on the left.
    Vec3 watchPoint1, watchPoint2;
    /// At square leg; mirrored in x for a left-hander.
    Vec3 rightHandBatsmanWatchPoint;
    /// By `Signal`.
    std::vector<Gesture> gestures;
    std::string idleAnimationStr, umpireWatchAnimationStr, umpireRelaxAnimationStr,
        runForwardAnimationStr, runBackwardAnimationStr;
    float runForwardSpeed = 33, runBackwardSpeed = 26, turnSpeed = 6;

    State currentState{};
    std::string worn;
    Vec3 initPosition, watchSide{1};
    Quat initRotation;
    bool umpireAtWatchPoint = false, batsmanRunning = false;

    REFLECT(Umpire, isLegUmpire, animator, visualAnimations, costume, head, creasePosition,
            watchPoint1, watchPoint2, rightHandBatsmanWatchPoint, gestures, idleAnimationStr,
            umpireWatchAnimationStr, umpireRelaxAnimationStr, runForwardAnimationStr,
            runBackwardAnimationStr, runForwardSpeed, runBackwardSpeed, turnSpeed);
};

}  // namespace game
