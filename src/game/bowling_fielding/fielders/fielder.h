#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/field_setting/fielding_position.h"
#include "game/bowling_fielding/fielders/fielder_chase_rig.h"
#include "game/bowling_fielding/fielders/fielder_cut_scene_clips.h"
#include "game/bowling_fielding/fielders/fielder_message.h"
#include "game/bowling_fielding/fielders/stunt.h"
#include "game/bowling_fielding/i_player.h"
#include "game/match/match_enums.h"

namespace engine {
class Animator;
class Renderer;
struct Material;
}  // namespace engine

namespace game {

class Ball;
class BallPath;
class CharacterCustomizer;
class FielderBodyCamera;
class FielderController;
struct CricketPlayer;

/// One cricketer of the fielding side: his record, his jersey and his place, and the set pieces
/// that he can act out. The chase that is seen in a match is `VEK_FielderController`'s.
class Fielder : public Behaviour, public IPlayer {
public:
    using Stunt = game::Stunt;
    using Action = FielderAction;
    enum class State {
        IdleWatchTarget,
        ActiveWatchTarget,
        Idle,
        Fielding,
        Bowling,
        InFieldTakeDown,
        MoveTowardsBallPath,
        MoveTowardsBall,
        MoveToBallCatchPoint,
        MoveToStump,
        TargetAcquired,
        AcquireTarget,
        AcquireInFieldTarget,
        CatchOrSaveBall,
        WaitToStumpHit,
        DoStumpHit,
        TakePosition
    };
    enum class AppealType { bowled, lbw, runout_upper, runout_lower, nick, stumphit, caught };

    /// Units a second.
    static constexpr float maxRunSpeed = 60, minRunSpeed = 30, giveupSpeed = 5;
    static constexpr float MAX_BATSMAN_CREASE_REACH_TIME = 0.5f;

    // The older chase's bounds; distances are squared, in scene units.
    static constexpr float FIELDER_CHASABLE_BALL_VELOCITY = 7500;
    /// Degrees off the ball's line within which he is called on.
    static constexpr float FIELDER_ANGLE = 10;
    static constexpr float FIELDERT_TARGET_ACQUIRE_RANGE = 500;
    /// A height.
    static constexpr float FIELDER_HEIGHT = 15;
    static constexpr float FIELDER_CLOSE_SQR_RANGE = 10000, FIELDER_MEDIUM_SQR_RANGE = 50000;
    static constexpr float IN_FIELD_BALL_TAKEDOWN_SQR_RANGE = 1000;
    static constexpr float INFIELD_TAKEDOWN_BALL_ORIGIN_SQR_RANGE = 100000;
    static constexpr float INFIELD_TAKEDOWN_FIELDER_DESTINATION_SQR_RANGE = 1000;
    static constexpr float INFIELD_TAKEDOWN_BALL_PASSING_POINT_SQR_RANGE = 1000;
    static constexpr float MIN_BATSMAN_HIT_CATCH_SQR_RANGE = 2000;
    static constexpr float CATCH_OR_SAVE_BALL_SPEED_INCREMENT = 1.25f;

    PlayerType player = PlayerType::Fielder;
    Ref<Ball> ball;
    /// Of his location in the profile.
    FieldPosition fieldPos{};
    float fieldingAngle = 0;
    bool isInField = false;
    bool isGiveUpTriggered = false, isCatchWithReaction = false;
    /// He chases in the older chase.
    bool active = false;
    /// Degrees between the ball's line and the line from its origin to him.
    float ballFielderAngle = 0;

    bool IsBowler() const { return player == PlayerType::Bowler; }
    bool IsKeeper() const { return player == PlayerType::WicketKeeper; }
    PlayerType GetPlayer() const { return player; }
    /// 0 is the present one, up to 3.
    State CurrentState(int changesAgo = 0) const { return states.at(changesAgo); }
    void ChangeState(State state);
    /// Squared; 0 without a ball.
    float DistanceToTarget() const;

    // ---- The record and the jersey. Whoever is dressed last decides what all fielders wear.
    Ref<Node> Avatar() const override { return node; }
    Ref<Node> LookTarget() const override { return head; }
    MatchPlayer GetProfile() const override { return playerProfile.Normalize(); }
    void UpdateProfile(const MatchPlayer& profile) override { playerProfile = profile; }
    Vec3 GetBallThrowTarget() const override { return ballThrowTarget->Position(); }
    void SetProfile(const MatchPlayer& profile);
    /// Leaves his face and hair alone.
    void SetProfileAndCostume(const MatchPlayer& profile);
    void SetCricketPlayer(const CricketPlayer& cricketPlayer);
    void SetWorldCupJerseyOpp(const std::string& teamName);
    void Wear(const Asset<Material>& jersey);
    void DecideOnFakeShadow();

    // ---- Each ball.
    void Ready();
    void BallDelivered(Ref<Ball> delivered) { ball = delivered; }
    void BallPlayed();
    void MoveToStump();
    void StumpHit() { ChangeState(State::Idle); }
    void ReactionWicket() { ChangeState(State::Idle); }
    void UmpireDecision(bool /*isOut*/) { ChangeState(State::Idle); }
    void Appeal();
    void Reset();
    void StopFielderCoroutines();
    /// It becomes his home, from where he faces the striker.
    void TakePosition(Vec3 position);
    void UpdateFielderPosInfo(FieldPosition position, float angle);

    // ---- The older chase: `PursueTarget` once a frame moves him on. See docs/fielding.md.
    void Activate(bool activate);
    /// Whether he is the one who should go for the ball; asked of every fielder.
    bool CanRetrieveBall();
    bool CanHandleBowling();
    void PursueAndAcquireTarget();
    /// Picks the ring's grab nearest to where the ball will pass him.
    bool ChooseInFieldAction(Vec3 passingPoint);
    void PursueTarget();
    void AcquireTarget(Ref<Ball> target);
    void HoldTarget(Ref<Ball> target, float waitTime);
    void BallCaught();
    void BallMissed();
    void FetchBall(Ref<Ball> target);
    void Message(FielderMessage message);
    void Chase();
    void Leave();
    void CloseFielderAvailable();
    void Stop();
    void StartGiveUp();
    void GiveUp();
    void StandAndLookTarget() { ChangeState(State::IdleWatchTarget); }
    void CalculateBallPath();
    bool IsWithinFieldRange(Vec3 point) const;
    bool IsWithinReach(Vec3 point) const { return SqrDistanceTo(point) < FIELDER_CLOSE_SQR_RANGE; }
    /// The ball has not passed him yet.
    bool IsBallFront() const;
    bool IsBehindStump(const Ball& target) const;
    /// Along the ground.
    float SqrRangeFrom(NodeOf other) const { return SqrDistanceTo(other->Position()); }
    float SqrDistanceTo(NodeOf other) const;
    /// Along the ground.
    float SqrDistanceTo(Vec3 point) const;
    Vec3 GroundLocation(Vec3 point) const;
    /// True on arrival.
    bool MoveToLocation(Vec3 point, float speed);
    void TurnTowardsLocation(Vec3 point, float factor);
    void TurnTowardsLocation(Vec3 point);
    void BallFaced() { ballFaced = true; }
    bool IsChasingBall() const;
    const std::string& SelectedInFieldAnimation() const { return selectedInFieldAnimationStr; }
    FielderChaseRig& Rig() { return chase; }
    Vec3 BallPathDestination() const { return ballPathDestination; }
    float AnimationWaitTime() const { return animationWaitTime; }

    void PlayRunForwardAnimation();
    void PlayRunBackwardAnimation();
    void PlayBallSlipPickUpAnimation();
    void PlayBallLongPickUpAnimation();
    void PlayOverHeadCatchAnimation();
    void PlayReadyToCatchAnimation();
    void PlayStumpWaitAnimation();

    // ---- Catches and throws.
    /// One of his stunts of that kind; null when he has none.
    const Stunt* GetStunt(StuntType stuntType) const;
    void DoStuntCatch(Ref<Ball> hit, Ref<BallPath> ballPath, Ref<Fielder> backupFielder);
    void DoStuntDiveWithThrow(Ref<BallPath> ballPath);
    void FielderAnimationFrameReachCallback();
    void DiveAnimationClipFrameCallback() { Grab(); }
    void FielderThrowAnimationFrameReachCallback();
    Vec3 GetFielderThrowTargetPosition() const;
    void ThrowToTarget(Vec3 target, Ref<Ball> held);
    void FielderThrowBallToStump(Ref<Ball> held, bool enableOverthrow);
    Routine ReactionThrowUpBall(float waitTime);

    // ---- Staged scenes and reviews (fielder_cut_scenes.cpp). A pose that saves his place is
    // ended by one that puts him back there. Slots come from the fielding side: 1 to 10 for
    // fielders, 11 for the keeper, and anything else plays nothing.
    void CutSceneFielderEntryStart(int index);
    void CutSceneFielderEntryStop() { RestoreAndStand(); }
    void CutSceneFielderWarmUpStart();
    void CutSceneFielderWarmUpStop();
    void CutSceneBatsmanRelaxingStart() { CutSceneFielderWarmUpStart(); }
    void CutSceneBatsmanRelaxingStop();
    /// `count` picks the reaction: 0 or 1.
    void CutSceneFielderSledging(int count);
    void CutSceneFielderSledgingEnd() { RestoreAndStand(); }
    /// Slot 1 lifts a copy of the cup, when there is one.
    void CutSceneFieldersCupCelebration(int index, Ref<Node> cup);
    void CutSceneFieldersMoMCelebration(int index);
    void CutSceneFieldersCapPresentation(int index);
    void CutSceneDressingRoomCupCelebration(int index, Ref<Node> cup);
    void CutSceneDressingRoomSad(int index, Ref<Node> cup);
    void CutSceneRetireBatsmanGaurdOfHonor(int index);
    void CutSceneFielderCheeringStart(int index);
    void CutSceneFielderCheeringStop() { RestoreAndStand(); }
    void CutSceneFielderGuardOfHonorStop() { RestoreAndStand(); }
    void CutSceneRetireBatsmanExit(int index);
    /// Slots 1 to 3: the rider and his two passengers.
    void CutSceneBikeRideCeleb(int index);
    void CutSceneFielderNotHappyStart();
    void CutSceneFielderNotHappyStop() { PlayStand(); }
    void CutSceneBowlerFieldSetupStart(Ref<Node> bowlerPlace);
    void CutSceneBowlerFieldSetupStop() { RestoreAndStand(); }
    void CaptainBowlerDiscussionCaptainAnimationStart(Ref<Node> captainPlace, int animIndex);
    void CaptainBowlerDiscussionBowlerAnimationStart(Ref<Node> bowlerPlace, int animIndex);
    void CaptainBowlerDiscussionCaptainAnimationStop() { RestoreAndStand(); }
    void CaptainBowlerDiscussionBowlerAnimationStop() { RestoreAndStand(); }
    /// Every slot, even one that plays nothing, sets the trigger "overcomplete".
    void CutSceneFieldersExitNeutralStart(int index);
    void CutSceneFieldersExitNeutralStop() { RestoreCutScene(); }
    void CutSceneMatchLost(int index);
    /// The keeper's: he celebrates where his clip takes him, whatever the stumps.
    void CutSceneMatchWon(Ref<Node> stump, int celebrationId);
    void CutSceneMatchWon(int index, int celebrationId);
    void CutSceneHandShake(int index);
    void CutSceneHatrickWicketsStart(Ref<Node> bowlerPlace);
    void CutSceneHatrickWicketsStop() { RestoreAndStand(); }
    void CutSceneFielderHappy();
    void CutSceneWicketKeeping(bool isLeftHand, bool isSpin);
    void StartDRS();
    void AppealDRS();
    void StopDRS();
    /// The cup in his hand during a celebration; none otherwise.
    Ref<Node> HeldCup() const { return CupObj; }
    /// How many talks with the bowler he can act, each with the bowler's side of it.
    int CaptainDiscussionCount() const {
        return static_cast<int>(captainBowlerDiscussionCaptainAnimationStr.size());
    }
    /// The clips of his slots, for whoever stages a scene round them.
    const FielderCutSceneClips& CutSceneClips() const { return cutSceneClips; }

    // ---- His kit for those scenes: a fielder wears his cap throughout, so these change nothing.
    void RemoveAllAccessories() {}
    void RemoveWicketKeeperAccessories() {}
    void WearCap() {}
    void WearHat() {}
    void SetAccessories(const MatchPlayer& /*profile*/) {}

    // ---- Run-outs.
    void CheckRunOut(Ref<Ball> held);
    Routine DoRunOut(Ref<Ball> held);
    void CheckStumpHit(Ref<Ball> held);
    void WaitToRunOut(Ref<Ball> held, bool enableOverThrow);
    Routine RunToStumpCoroutine(Ref<Ball> thrown, float runSpeed);

    // ---- Plain fielding.
    Routine PickUpBallCoroutine(Ref<Ball> hit, Ref<BallPath> ballPath, Ref<Fielder> backupFielder);
    Routine BackUpBallCoroutine(Ref<Ball> hit, Ref<BallPath> ballPath);
    void SimpleCatchAniation(Ref<Ball> hit, Ref<BallPath> ballPath);
    void SimpleCatch(Ref<Ball> hit, float waitTime, Ref<BallPath> ballPath);
    void PlaySitAndPickupAnimation();
    void PlayBodyCatchAnimation();
    void PlayFaceCatchAnimation();
    void PlayStumpHitAnimation();
    void PlayGiveUpAnimation();
    /// Where the ball of the last simple catch is held.
    Ref<Node> GrabPoint() const { return grabPoint; }
    void SimpleGiveUp();
    /// `range` is a squared distance along the ground.
    bool SimpleFielderDistanceInRange(Vec3 point, float range) const;
    void TurnInstantTowardsPos(Vec3 point);

private:
    void Awake() override;
    void LoadStuntAnimationsXML();
    void SetNameAndJerseyNum(MatchPlayer profile);
    Asset<Material> PremiumJersey() const;
    void DressFemale(std::string jersey);
    void TakeKeeperStance();
    void PlayCasualStandAnimation();
    void Play(const std::string& state);
    /// The bowler stands; everyone else carries on.
    void PlayFieldingAnimation();
    void PlayStand() { Play(standAnimationStr); }
    /// The keeper's stance for the coming ball, without moving him.
    void PlayKeeperReady();
    /// Stops his run-out watches, for a pose.
    void PrepareForPose();
    void SaveCutScene();
    /// At the pitch's centre, unturned and at full size, where the clips of a staged scene start.
    void ToOrigin();
    void ToPlace(const Node& place);
    /// Back to the saved place; with nothing saved since the last time, he stays where he is.
    void RestoreCutScene();
    void RestoreAndStand() {
        RestoreCutScene();
        PlayStand();
    }
    /// Plays the state, if he has an animator.
    bool PlayPose(const std::string& state);
    /// The base name with "_0" and the slot below 10, with "_" and the slot from 10 to 11.
    static std::string SlotName(const std::string& base, int slot);
    /// The cup celebrations of some team types have their own clips; the choice stays with him.
    void ChooseCupCelebration();
    void DropCup();

    /// The end that the bowler or the keeper looks after.
    StumpLocation OwnEnd() const {
        return IsKeeper() ? StumpLocation::Upper : StumpLocation::Lower;
    }
    Vec3 OwnStumpsTarget() const;
    bool IsSafelyIn(StumpLocation end) const;
    bool HasReached(Vec3 point) const { return SimpleFielderDistanceInRange(point, 2); }
    Vec3 BallPosition() const;
    /// One frame's worth.
    void TurnTowards(Vec3 point);
    void RunTowards(Vec3 point, float speed);
    void Grab();
    void HoldToThrow();
    /// `farReach` gives the seconds of a throw of `farFrom` units or more.
    void Release(Vec3 target, float farFrom, float farReach);
    void PlayThrowBallAnimation(bool longThrow);
    Routine StuntCatch(Ref<BallPath> ballPath, Ref<Fielder> backupFielder, bool runToIt);
    Routine PostStuntCatch(float wait);
    Routine Throw(Vec3 target);
    Routine ThrowWithoutAnim(Vec3 target);
    Routine WatchCrease();
    Routine AwaitRunOut(bool enableOverThrow);
    Routine FinishSimpleCatch(float waitTime, Ref<BallPath> ballPath);
    Routine WalkOffGiveUp();
    void AcquireCheck();
    void StepCatchOrSaveBall();
    bool IsCatchPointInFront() const;
    Vec3 Forward() const;

    /// Unset in net practice, whose field only stands.
    OptionalRef<FielderController> fielderController;
    /// Whom he faces when he takes a place without a match's sides.
    OptionalRef<Node> strikerPlace;
    Ref<Animator> animator;
    Ref<Node> head, ballThrowTarget, rightHand, leftHand;
    std::vector<Ref<Renderer>> costumeRenderers;
    OptionalRef<Renderer> shadowRenderer;
    OptionalRef<CharacterCustomizer> characterCustomizer;
    OptionalRef<FielderBodyCamera> fielderBodyCamera;
    OptionalRef<Node> keeperFastBowlingRightPosition, keeperFastBowlingLeftPosition;
    OptionalRef<Node> keeperSpinBowlingRightPosition, keeperSpinBowlingLeftPosition;
    Asset<Material> premiumMaterial;
    std::vector<Stunt> fielderStunts;
    bool isLeftHandGrab = false;
    float turnSpeed = 10;
    /// A throw from inside the ring is a quick snap; from the deep a long throw. Seconds to the
    /// release.
    std::string throwLongAnimationStr = "Throw", throwShortAnimationStr = "ThrowShort";
    float throwLongAnimationWaitTime = 0.5f, throwShortAnimationWaitTime = 0.36f;
    std::string longFielderCatchAnimationStr = "Catch_LowerHand",
                belowHeadCatchAnimationStr = "Catch_UpperHand",
                stumpHitAnimationStr = "BreakStumps", giveUpAnimationStr = "stand_idle";
    std::vector<std::string> ballLongPickUpAnimationsStr{"ReadyToPick"};
    OptionalRef<Node> grabPoint, pickUpGrabPoint, bodyCatchGrabPoint, faceCatchGrabPoint;
    FielderChaseRig chase;

    // The older chase, per ball.
    Ref<Node> lookTarget;
    Vec3 ballOriginPosition, ballDirection{0, 0, 1};
    Vec3 ballPathDestination, ballCatchingPoint, ballLandingPoint, ballPassingPoint;
    Vec3 catchOrSaveBallPoint, giveUpMaximumDistance, stumpHitLocation, stumpBallHitTarget;
    Quat lookTargetRotation;
    bool giveUp = false, ballCatchPointForward = true, fielderInBallPath = false;
    bool ballPlayed = false, retrieveBall = false, ballFaced = false;
    float animationWaitTime = 0;
    std::vector<Action> inFieldActions;
    std::string selectedInFieldAnimationStr;
    float selectedInFieldAnimationWaitTime = 0, selectedInFieldAnimationTriggerSqrRange = 0,
          selectedInFieldGrabSqrRange = 0;
    Vec3 selectedInFieldGrabPosition;

    // The states that the staged scenes play (the slot names are in `cutSceneClips`).
    std::string standAnimationStr = "stand_idle";
    std::string keeperFastBallReadyAnimationStr = "KeeperFastReady",
                keeperFastBallWaveHandReadyAnimationStr = "KeeperFastWave",
                keeperSlowBallReadyAnimationStr = "KeeperSlowReady";
    std::string v1CupCelebrationAnimationStr = "cut_sce_origin_cup_celebration",
                v2CupCelebrationAnimationStr = "cut_sce_origin_cup_celebration_v2",
                liftPlayerCupCelebrationAnimatonStr =
                    "cut_sce_origin_fielder_my_career_cup_celebration",
                fieldersGaurdOfHonorAnimationStr = "cut_sce_origin_fielder_my_career_retired_entry",
                fieldersRetireBatsmanExitAnimationStr =
                    "cut_sce_origin_fielder_my_career_retired_exit",
                dressingRoomHappyCelebration =
                    "cut_sce_origin_fielder_my_career_dressing_room_happy",
                dressingRoomSad = "cut_sce_origin_fielder_my_career_dressing_room_sad",
                bikeRideCelebration = "cut_sce_origin_fielder_my_career_bike_celebration",
                capPresentationAnimStr = "cut_sce_origin_fielder_my_career_debut_cap";
    std::vector<std::string> fielderWarmUpAnimationsStr{
        "cut_sce_fielder_warm_up_01", "cut_sce_fielder_warm_up_02", "cut_sce_fielder_warm_up_03"},
        fielderNotHappyAnimationStr{"cut_sce_fielder_not_happy_01", "cut_sce_fielder_not_happy_02"},
        captainBowlerDiscussionCaptainAnimationStr{"cut_sce_captain_discussion_01",
                                                   "cut_sce_captain_discussion_02"},
        captainBowlerDiscussionBowlerAnimationStr{"cut_sce_bowler_discussion_01",
                                                  "cut_sce_bowler_discussion_02"},
        fielderHappyAnimationsStr{"cut_sce_fielder_happy_01", "cut_sce_fielder_happy_02",
                                  "cut_sce_fielder_happy_03"},
        fielderReactionToBowlerSledgingAnimationStr{"cut_sce_origin_fielder_sledging_reaction_01",
                                                    "cut_sce_origin_fielder_sledging_reaction_02"};
    std::string bowlerFieldSettingAnimationStr = "cut_sce_bowler_field_setting",
                bowlerHatrickWicketAnimationStr = "cut_sce_bowler_hatrick_wickets",
                keeperReadyAnimationStr = "KeeperFastReady";
    std::string drsFielderIdleAnimationStr = "cut_sce_origin_drs_fielder_idle",
                drsBowlerIdleAnimationStr = "cut_sce_origin_drs_bowler_idle",
                drsKeeperIdleAnimationStr = "cut_sce_origin_drs_keeper_idle",
                drsFielderAppealAnimationStr = "cut_sce_origin_drs_fielder_appeal",
                drsBowlerAppealAnimationStr = "cut_sce_origin_drs_bowler_appeal",
                drsKeeperAppealAnimationStr = "cut_sce_origin_drs_keeper_appeal";
    FielderCutSceneClips cutSceneClips;

    Vec3 beforeCutScenePosition, beforeDRSPosition;
    Quat beforeCutSceneRotation{1, 0, 0, 0}, beforeDRSRotation{1, 0, 0, 0};
    Vec3 beforeCutSceneScale{1, 1, 1}, beforeDRSScale{1, 1, 1};
    /// A restore without a save since the last one would jump him to a stale place.
    bool hasCutSceneSave = false;
    Ref<Node> CupObj;

    MatchPlayer playerProfile;
    /// The newest first.
    std::array<State, 4> states{State::Fielding, State::Fielding, State::Fielding, State::Fielding};
    Vec3 initPosition;
    Quat initRotation;
    bool fielderWaitingToStumpHit = false;
    /// These end with each ball,
    RoutineHandle doStumpHitCoroutine, doRunOutCoroutine, throwCoroutine;
    /// and these with `StopFielderCoroutines`.
    RoutineHandle simpleCatchCoroutine, simpleGiveUpCoroutine, stuntCatchCoroutine,
        postStuntCatchCoroutine, doQuickRunOutCoroutine;

    REFLECT(Fielder, player, fielderController, strikerPlace, animator, head, ballThrowTarget,
            rightHand, leftHand, costumeRenderers, shadowRenderer, characterCustomizer,
            fielderBodyCamera, keeperFastBowlingRightPosition, keeperFastBowlingLeftPosition,
            keeperSpinBowlingRightPosition, keeperSpinBowlingLeftPosition, premiumMaterial,
            fielderStunts, isLeftHandGrab, turnSpeed, throwLongAnimationStr, throwShortAnimationStr,
            throwLongAnimationWaitTime, throwShortAnimationWaitTime, longFielderCatchAnimationStr,
            belowHeadCatchAnimationStr, stumpHitAnimationStr, giveUpAnimationStr,
            ballLongPickUpAnimationsStr, grabPoint, pickUpGrabPoint, bodyCatchGrabPoint,
            faceCatchGrabPoint, chase, BallCaught, standAnimationStr,
            keeperFastBallReadyAnimationStr, keeperFastBallWaveHandReadyAnimationStr,
            keeperSlowBallReadyAnimationStr, v1CupCelebrationAnimationStr,
            v2CupCelebrationAnimationStr, liftPlayerCupCelebrationAnimatonStr,
            fieldersGaurdOfHonorAnimationStr, fieldersRetireBatsmanExitAnimationStr,
            dressingRoomHappyCelebration, dressingRoomSad, bikeRideCelebration,
            capPresentationAnimStr, fielderWarmUpAnimationsStr, fielderNotHappyAnimationStr,
            captainBowlerDiscussionCaptainAnimationStr, captainBowlerDiscussionBowlerAnimationStr,
            fielderHappyAnimationsStr, fielderReactionToBowlerSledgingAnimationStr,
            bowlerFieldSettingAnimationStr, bowlerHatrickWicketAnimationStr,
            keeperReadyAnimationStr, drsFielderIdleAnimationStr, drsBowlerIdleAnimationStr,
            drsKeeperIdleAnimationStr, drsFielderAppealAnimationStr, drsBowlerAppealAnimationStr,
            drsKeeperAppealAnimationStr, cutSceneClips);
};

}  // namespace game
