#pragma once

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_director.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "game/legacy/net_practice/net_practice_player_selector.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Ball;
class BallLengthIndicator;
class BowlerFocusCam;
class Bowling;
class BowlingDirectionPointer;
class BowlingSideController;
class BowlingSpeedIndicator;
class CatchPoint;
class NetPracticeBowler;
class NetPracticeManager;
class NewKeeper;
class PitchIndicator;

/// The bowling side of net practice: the computer's deliveries, or the user's variation, spot,
/// line and speed.
class NetPracticeBowlingController : public Behaviour, public BowlingDirector {
public:
    using Option = BowlingOptionSelector::Option;

    /// The stop of an automatic meter: past the no-ball mark for a no-ball, and the speed ratio
    /// that it stands for.
    struct AutoSpeed {
        float stopValue = 0, ratio = 0;
    };
    static AutoSpeed DrawAutoSpeed(bool noBall, float noBallValue);
    static bool IsSpinBowling(BowlingType type) { return IsSpin(type); }

    ControlType controlType = ControlType::Auto;

    void SetBowlerProfile(const NetPracticePlayerSelector::Bowler& bowler);
    void BowlerSelected(const NetPracticePlayerSelector::Bowler& bowler) {
        SetBowlerProfile(bowler);
    }
    void BowlingSideChanged(BowlingSide side) override;
    bool IsComputerBowling() const override { return controlType == ControlType::Auto; }
    BowlingType CurrentBowlingType() const override;
    /// Over to the other side of the stumps, as a tap on its marker does.
    void SwitchSide();
    void SetControlType(ControlType type) { controlType = type; }
    void Ready();
    void StartBowling();
    void AutoBowl();
    void StartManualBowling();
    void BowlingOptionSelected(Option option);
    void ShowBallPitchIndicator();
    void ManualBowlingPitchAndDirectionSelected(Vec3 pitchPoint, BowlingDirection direction);
    void BowlingSpeed(float ratio, bool noBall);
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitchPoint,
                                            Ref<CatchPoint> catchPoint, bool noBall,
                                            BowlingType type);
    void BallDelivered(Ref<Ball> ball, bool noBall);
    void BallFaced();
    void Bowled();

    Ref<Bowling> LastBowling() const { return lastBowling; }
    Ref<Bowling> BowlingFor(BowlingType type) const;
    Ref<NetPracticeBowler> Bowler() const { return bowler; }
    Vec3 PitchPoint() const { return pitch; }
    OptionalRef<CatchPoint> Target() const { return target; }
    BallLength Length() const { return ballLength; }
    /// Of the side that he runs in from.
    Ref<BowlingSideController> Side(BowlingSide side) const;

private:
    void Start() override;

    Ref<NetPracticeManager> npManager;
    Ref<Ball> ball;
    Ref<PitchIndicator> ballPitchIndicator;
    Ref<BallLengthIndicator> ballLengthIndicator;
    Ref<NetPracticeBowler> bowler;
    Ref<BowlingSideController> leftSideBowling, rightSideBowling;
    Ref<BowlingSpeedIndicator> speedIndicator;
    Ref<BowlingDirectionPointer> bowlingDirectionPointer;
    Ref<BowlerFocusCam> bowlerFocusCam;
    Ref<BowlingOptionSelector> bowlingOptionSelector;
    /// The bar of the computer batsman's timing, which stands where the variations come: it
    /// gives way to them, rather than lie over "CHOOSE THE BALL" for the last second it shows.
    OptionalRef<Node> timingBar;
    /// Takes every ball that gets past the bat, and is back in his stance for the next.
    OptionalRef<NewKeeper> keeper;
    OptionalRef<Animator> keeperAnimator;
    std::string keeperReadyAnimationStr = "KeeperFastReady";
    Ref<Bowling> leftArmFastBowling, rightArmFastBowling, leftArmMediumFastBowling,
        rightArmMediumFastBowling, leftArmLegSpinBowling, rightArmLegSpinBowling,
        leftArmOffSpinBowling, rightArmOffSpinBowling;

    Vec3 pitch;
    OptionalRef<CatchPoint> target;
    BallLength ballLength{};
    OptionalRef<Bowling> lastBowling;
    BowlingSide side = BowlingSide::Left;

    REFLECT(NetPracticeBowlingController, controlType, npManager, ball, ballPitchIndicator,
            ballLengthIndicator, bowler, leftSideBowling, rightSideBowling, speedIndicator,
            bowlingDirectionPointer, bowlerFocusCam, bowlingOptionSelector, timingBar, keeper,
            keeperAnimator, keeperReadyAnimationStr, leftArmFastBowling, rightArmFastBowling,
            leftArmMediumFastBowling, rightArmMediumFastBowling, leftArmLegSpinBowling,
            rightArmLegSpinBowling, leftArmOffSpinBowling, rightArmOffSpinBowling, SwitchSide);
};

}  // namespace game
