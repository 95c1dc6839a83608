#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/batsman/batsman_listener.h"
#include "game/batting/batsman/batsman_shot_animations_xml.h"
#include "game/batting/batting_enums.h"
#include "game/legacy/net_practice/net_practice_player_selector.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Ball;
class BatReach;
class BodyHitDetector;
class CatchPoint;
class NetPracticeAIBatsman;
class NetPracticeBattingController;

/// The batsman of net practice: his timing, his stroke, whether it meets the ball, and a ball on
/// the body or left alone. The user or `NetPracticeAIBatsman` tells him what to play.
class NetPracticeBatsman : public Behaviour, public BatsmanListener {
public:
    using Touch = SwipeTouch;
    using PlayProperty = Batsman::PlayProperty;

    struct Rig {
        OptionalRef<Node> setupBone, modelBone;

        REFLECT(Rig, setupBone, modelBone);
    };
    struct SelectedShot {
        std::string animation;
        /// Unset until a shot is chosen.
        const PlayProperty* shot = nullptr;
        float shotAngle = 0;
        ActionTime actionTime = ActionTime::Null;
        float animatorSpeed = 1;
    };

    /// Squared distances, in scene units.
    static constexpr float MAX_MOVEMENT_SQR_RANGE = 250, WELL_LEFT_SQR_RANGE = 1000;
    static constexpr float LATE_RANGE = 1000, PERFECT_RANGE = 10000, GOOD_RANGE = 13000,
                           EARLY_RANGE = 15000;
    /// Bounds of the speed-up of a stroke that starts late.
    static constexpr float MIN_ANIMATION_SPEED = 1, MAX_ANIMATION_SPEED = 5;

    /// By the squared distance from the grab point to a ball in front of it.
    static ActionTime GradeOf(float sqrDistance);
    /// When the stroke starts, and how fast it runs, for a ball that reaches the grab point in
    /// `remaining` seconds and a clip that meets it `contact` seconds after its start.
    struct Timing {
        float delay = 0, speed = 1;
    };
    static Timing TimeStroke(float remaining, float contact);

    void SetProfile(const NetPracticePlayerSelector::Batsman& profile);
    void Ready();
    void Reset();
    void BallDelivered(Ref<Ball> ball);
    void PlayShot(PlayType playType, float shotAngle);
    ActionTime GetActionTime(NodeOf grabPoint, const Ball& ball) const;
    void Play(const std::string& animation, Ref<Node> grabPoint);
    /// The contact frame of a stroke.
    void BattingAnimationTrigger(const std::string& animationName) override;
    static bool IsWithinRange(Vec3 a, Vec3 b, float range);
    void BodyHit(Ref<Ball> ball, BodyPart part, Vec3 hitPosition) override;
    void BallFaced();
    void Move(Touch direction);
    /// True, without moving, once there.
    bool MoveToLocation(Vec3 location, float speed);
    void EnableHitDetectors(bool enable);
    Vec3 GroundLocation(Vec3 point) const { return {point.x, node->Position().y, point.z}; }
    void BallReachingStump() { isBallReachingStump = true; }
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target,
                                            BallLength length);
    void ChooseTeam(TeamRole team) { side = team; }
    void StumpHit() {}

    bool IsLeftHand() const { return isLeftHand; }
    Ref<Node> BatTip() const { return batTip; }
    Ref<NetPracticeAIBatsman> AI() const { return aiBatsman; }
    const std::vector<PlayProperty>& GetPlayProperties() const { return playProperties; }
    const PlayProperty* FindPlayProperty(PlayType playType) const;
    const SelectedShot& Selected() const { return selectedShot; }
    bool HasPlayed() const { return ballPlayed; }
    bool HasLeft() const { return ballLeft; }
    bool WasHit() const { return bodyHit; }
    Touch MovementDirection() const { return movementDirection; }

    std::string strikerIdleAnimationStr = "Stance", standIdleAnimationStr = "StandIdle",
                idleToWalkAnimationStr = "ShuffleForward", walkToIdleAnimationStr = "Stance",
                moveForwardAnimationStr = "ShuffleForward",
                moveBackwardAnimationStr = "ShuffleBackward", wellLeftAnimationStr = "WellLeft",
                headHurtAnimationStr = "HeadHurt", bodyHurtAnimationStr = "BodyHurt";
    float idleToWalkAnimationDelay = 0.2f, walkToIdleAnimationDelay = 0.2f,
          moveForwardAnimationDelay = 0.2f, moveBackwardAnimationDelay = 0.2f;
    /// Units a second.
    float movementSpeed = 12;

private:
    void Start() override;
    void Update() override;
    void LeaveWhenClose();
    void Shuffle();
    void StartClip(std::string animation);

    NetPracticePlayerSelector::Batsman playerProfile;
    bool isLeftHand = false;
    std::vector<Rig> rigs;
    Ref<Animator> animator;
    Ref<Node> batHitPoint, batTip;
    Ref<NetPracticeBattingController> npBattingController;
    std::vector<Ref<BodyHitDetector>> bodyHitDetectors;
    Ref<NetPracticeAIBatsman> aiBatsman;
    /// Carries the bat to a ball off the clip's line, as in a match.
    OptionalRef<BatReach> reach;
    std::vector<PlayProperty> playProperties;

    double movementDelay = 0;
    Touch movementDirection = Touch::End;
    bool maxLeftReached = false, maxRightReached = false;
    Vec3 position, batsmanPosition;
    TeamRole side{};

    SelectedShot selectedShot;
    ShotTimings shotTimings;
    Ref<Ball> ballDelivered;
    bool isBallDelivered = false, isBallReachingStump = false, bodyHit = false;
    /// Set until the first ready step, so that nothing is played before.
    bool ballPlayed = true, ballLeft = false;
    double ballDeliveryTime = 0;
    RoutineHandle delayedStart;

    REFLECT(NetPracticeBatsman, strikerIdleAnimationStr, standIdleAnimationStr,
            idleToWalkAnimationStr, walkToIdleAnimationStr, moveForwardAnimationStr,
            moveBackwardAnimationStr, wellLeftAnimationStr, headHurtAnimationStr,
            bodyHurtAnimationStr, idleToWalkAnimationDelay, walkToIdleAnimationDelay,
            moveForwardAnimationDelay, moveBackwardAnimationDelay, movementSpeed, rigs, animator,
            batHitPoint, batTip, npBattingController, bodyHitDetectors, aiBatsman, reach,
            playProperties, BattingAnimationTrigger);
};

}  // namespace game
