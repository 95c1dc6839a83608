/*
 * Declares a character who holds the state of one delivery at a time: the type, the marker for the
 * side, the hand, and the clip with its release time. Setting a type and a marker fills that
 * state, `Bowl` starts a routine that reads it over many frames, and `Reset` stops the routine. As
 * a player he keeps no record of his own.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/i_player.h"

namespace engine {
class Animator;
}

namespace game {

class Ball;
class Bowling;
class BowlingController;
class BowlingSideController;
class CatchPoint;
class CharacterCustomizer;
class Fielder;
class PitchIndicator;
struct CricketPlayer;

/// The bowling character: runs up and lets the ball go. His player record lives on the `Fielder`
/// of the same node.
class Bowler : public Behaviour, public IPlayer {
public:
    static constexpr int BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE = 50;

    /// The run-up of one type. Those of pace are named without their variety.
    struct BowlingProfile {
        // The key by which a run-up is looked up; a type needs one entry that covers both sides.
        BowlingType bowlingType{};
        std::string leftSideBowlingAnimationStr, rightSideBowlingAnimationStr;
        // Seconds from the start of the clip to the moment the ball leaves the hand. The stages of
        // the run-up are measured against this.
        float leftSideBallReleaseTime = 0, rightSideBallReleaseTime = 0;

        REFLECT(BowlingProfile, bowlingType, leftSideBowlingAnimationStr,
                rightSideBowlingAnimationStr, leftSideBallReleaseTime, rightSideBallReleaseTime);
    };

    Ref<Animator> animator;
    /// The model.
    Ref<Node> _bowlerChild;
    Ref<Node> leftHand, rightHand;
    Ref<CharacterCustomizer> characterCustomizer;
    Ref<Bowling> bowling;

    /// Back to the place of his first frame, with the ball in his right hand.
    void SetInitPos(Ref<Node> ball);
    // Puts him back at his first place with the ball in his bowling hand. `bowling` must be set.
    void Ready(Ref<Ball> ball);
    // Also passes the type's default side to the controller. The clip and the spot are chosen in
    // `UpdatePosition`.
    void SetBowling(Ref<Bowling> value);
    // Call it again when the side changes, since clip, release time and spot all depend on it.
    void UpdatePosition(Ref<BowlingSideController> marker);
    /// To the top of his run-up.
    void SetBowlingInitPos(Ref<Bowling> value);
    // Returns at once; the ball leaves the hand later, in the routine. A call during a run-up
    // replaces it.
    void Bowl(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target, bool noBall);
    /// Calls off a run-up.
    void Reset() { releaseBallCoroutine.Stop(); }
    /// Celebrates.
    void Bowled();
    /// Faces the middle of the pitch.
    void MovetoBowlPos();
    // A plain call despite its name, and reflected with the fields below.
    void ResetBowlPosCoroutine();
    Routine DelayBallReady(Ref<Ball> ball);

    // Each beginning saves his pose and needs its own end to restore it.
    void CutSceneBowlerWarmUpBegin(NodeOf place, Ref<Ball> ball);
    void CutSceneBowlerWarmUpEnd() { RestorePose(); }
    void CutSceneBowlerSledgingBatsmanBegin();
    void CutSceneBowlerSledgingBatsmanEnd() { RestorePose(); }

    Ref<Bowling> GetBowling() const { return bowling; }
    /// Where the last ball left the hand.
    Vec3 BallReleasePoint() const { return ballReleasePoint; }
    // Counted from the start of the clip; 0 until a profile has been found.
    float BallReleaseTime() const { return ballReleaseTime; }
    // Follows the last run-up chosen, so it can lag behind `bowling` until the marker is updated.
    bool IsSpinBowler() const { return isSpinBowler; }
    bool IsCaptain() const { return GetProfile().isCaptain; }
    bool IsAllRounder() const;
    bool IsPartTimeBowler() const;

    Ref<Node> Avatar() const override { return node; }
    Ref<Node> LookTarget() const override;
    MatchPlayer GetProfile() const override;
    void UpdateProfile(const MatchPlayer& profile) override;
    Vec3 GetBallThrowTarget() const override;
    // Changes the fielder's record only; `UpdateProfile` tells the controller as well.
    void SetProfile(const MatchPlayer& profile);
    void SetCricketPlayer(const CricketPlayer& player);
    PlayerType GetPlayer() const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        // Starts at 1 because a default pose is used as it is, and a scale of 0 would make him
        // vanish.
        Vec3 scale{1};
    };

    void Awake() override;
    // Looked up on each call. The node must carry a `Fielder`, as the results are used unchecked.
    Ref<Fielder> AsFielder() const;
    void ChooseRunUp(BowlingType type, BowlingSide side);
    void TakeBall(Ball& ball);
    /// Waits until that share of the run-up has played.
    Routine RunUpTo(float share);
    Routine ReleaseBall(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target, bool noBall);
    Routine FreezeForTutorial();
    void TakePose(const Pose& pose);
    void RestorePose();

    Ref<BowlingController> bowlingController;
    Ref<PitchIndicator> ballPitchIndicator;
    std::vector<BowlingProfile> bowlingProfiles;
    // Joined to the names of pace clips with an underscore, so "v1" adds "_v1".
    std::string bowlingVariety = "v1";
    Ref<Node> R_spinStartPos, R_medFastStartPos, R_fastStartPos;
    Ref<Node> L_spinStartPos, L_medFastStartPos, L_fastStartPos;
    std::string bowlerBowledAnimationStr = "BowledLeap";
    std::vector<std::string> bowlerBowledAnimationStrNew;
    std::string fastBowlerWarmUpAnimationStr = "WarmUp",
                mediumFastBowlerWarmUpAnimationStr = "WarmUp";
    std::string spinBowlerWarmUpAnimationStr = "a_bowl_rollInHand",
                bowlerSledingBatsmanAnimationStr = "Appeal";

    Ref<BowlingSideController> bowlingSideController;
    // One of the two hands above. Empty until `SetInitPos` or `SetBowling` picks it, which has to
    // come before he takes a ball.
    Ref<Node> hand;
    std::string bowlingAnimationStr;
    float ballReleaseTime = 0;
    // `initPosition` is read once in `Awake`; `bowlingPosition` is where the ball is released, not
    // where the run-up starts.
    Vec3 ballReleasePoint, bowlingPosition, initPosition;
    Quat bowlingRotation, initRotation;
    Pose beforeCutScene;
    bool isSpinBowler = false;
    // Kept so that `Reset` or a new `Bowl` can stop the run-up in progress.
    RoutineHandle releaseBallCoroutine;

    REFLECT(Bowler, animator, _bowlerChild, leftHand, rightHand, characterCustomizer,
            bowlingController, ballPitchIndicator, bowlingProfiles, bowlingVariety, R_spinStartPos,
            R_medFastStartPos, R_fastStartPos, L_spinStartPos, L_medFastStartPos, L_fastStartPos,
            bowlerBowledAnimationStr, bowlerBowledAnimationStrNew, fastBowlerWarmUpAnimationStr,
            mediumFastBowlerWarmUpAnimationStr, spinBowlerWarmUpAnimationStr,
            bowlerSledingBatsmanAnimationStr, ResetBowlPosCoroutine);
};

}  // namespace game
