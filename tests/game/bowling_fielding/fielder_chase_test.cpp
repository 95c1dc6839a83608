/*
 * Drives single fielders through chasing, picking up, catching and throwing the ball, on a small
 * side built from XML instead of a whole match. The fixture builds the scene, binds the ball up +z
 * and hands it to each fielder; a test then sets up its man, starts him with a call such as
 * FetchBall and lets time pass. Chases advance through Chase, which calls PursueTarget after each
 * world step, while throws, catches and the back-up routine run on Step or RunFor alone. Several
 * expected distances and times follow from the speeds and squared ranges in kSide, so changing
 * those shifts them.
 */
#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/foundation/util/find.h"
#include "game/match/stumps/stump_controller.h"
#include "support/world_test.h"

namespace game {
namespace {

using State = Fielder::State;

// A fielding side of its own: three fielders, a bowler and a keeper around a ball that lies at the
// origin and is bound up +z. Distances of the chase are squared scene units.
constexpr auto kSide = R"xml(
  <Node name="Side">
    <FielderController fielders="@Bowler, @A, @B, @C, @Keeper" battingController="none"
                       stumpController="@Stumps" newKeeper="none" bpThrow="@Throw" bpThrowpitch="none"
                       catchMiss="none" matchManager="none" cameraManager="none"
                       manualFieldingProfile="none" fieldingProfileSelector="none"
                       FiedlingPosMarkers="none"/>
    <Node name="Stumps">
      <StumpController upperStump="none" lowerStump="none" ballDetector="none" wideDetector="none"
                       battingController="none" bowlingController="none" strikeController="none"
                       matchManager="none"/>
    </Node>
    <Node name="Throw" prefab="Match/Paths/Path" type="FielderThrow">
      <Edit path="Waypoints"><Node prefab="Match/Paths/Waypoint" position="0 5 0" time="1"/></Edit>
    </Node>
    <Node name="Catch" prefab="Match/Paths/Path" type="Catch">
      <Edit path="Waypoints"><Node prefab="Match/Paths/Waypoint" position="0 5 100" time="1"/></Edit>
    </Node>
      <Node name="A" prefab="figures/Fielder">
        <Fielder fielderController="@/Side" animator="@." head="@Head" ballThrowTarget="@Chest"
                 rightHand="@RightGrip" leftHand="@LeftGrip" costumeRenderers="@Costume_LOD0"
                 bodyCatchGrabPoint="@Chest" faceCatchGrabPoint="@Head" pickUpGrabPoint="@RightGrip">
          <chase pickUpTriggerPoint="@RightGrip" pickUpGrabRange="400" forwardMoveSpeed="60"
                 backwardMoveSpeed="30" targetStopRange="4"/>
        </Fielder>
        <Node name="GrabHigh" position="0 12 6"/>
        <Node name="GrabLow" position="0 2 6"/>
      </Node>
      <Node name="B" prefab="figures/Fielder">
        <Fielder fielderController="@/Side" animator="@." head="@Head" ballThrowTarget="@Chest"
                 rightHand="@RightGrip" leftHand="@LeftGrip" costumeRenderers="@Costume_LOD0"
                 bodyCatchGrabPoint="@Chest" faceCatchGrabPoint="@Head" pickUpGrabPoint="@RightGrip">
          <chase pickUpTriggerPoint="@RightGrip" pickUpGrabRange="400" forwardMoveSpeed="60"
                 backwardMoveSpeed="30" targetStopRange="4"/>
        </Fielder>
        <Node name="GrabHigh" position="0 12 6"/>
        <Node name="GrabLow" position="0 2 6"/>
      </Node>
      <Node name="C" prefab="figures/Fielder">
        <Fielder fielderController="@/Side" animator="@." head="@Head" ballThrowTarget="@Chest"
                 rightHand="@RightGrip" leftHand="@LeftGrip" costumeRenderers="@Costume_LOD0"
                 bodyCatchGrabPoint="@Chest" faceCatchGrabPoint="@Head" pickUpGrabPoint="@RightGrip">
          <chase pickUpTriggerPoint="@RightGrip" pickUpGrabRange="400" forwardMoveSpeed="60"
                 backwardMoveSpeed="30" targetStopRange="4"/>
        </Fielder>
        <Node name="GrabHigh" position="0 12 6"/>
        <Node name="GrabLow" position="0 2 6"/>
      </Node>
      <Node name="Bowler" prefab="figures/Fielder">
        <Fielder fielderController="@/Side" animator="@." head="@Head" ballThrowTarget="@Chest"
                 rightHand="@RightGrip" leftHand="@LeftGrip" costumeRenderers="@Costume_LOD0"
                 bodyCatchGrabPoint="@Chest" faceCatchGrabPoint="@Head" pickUpGrabPoint="@RightGrip">
          <chase pickUpTriggerPoint="@RightGrip" pickUpGrabRange="400" forwardMoveSpeed="60"
                 backwardMoveSpeed="30" targetStopRange="4"/>
        </Fielder>
        <Node name="GrabHigh" position="0 12 6"/>
        <Node name="GrabLow" position="0 2 6"/>
      </Node>
      <Node name="Keeper" prefab="figures/Keeper">
        <Fielder fielderController="@/Side" animator="@." head="@Head" ballThrowTarget="@Chest"
                 rightHand="@RightGrip" leftHand="@LeftGrip" costumeRenderers="@Costume_LOD0"
                 bodyCatchGrabPoint="@Chest" faceCatchGrabPoint="@Head" pickUpGrabPoint="@RightGrip">
          <chase pickUpTriggerPoint="@RightGrip" pickUpGrabRange="400" forwardMoveSpeed="60"
                 backwardMoveSpeed="30" targetStopRange="4"/>
        </Fielder>
        <Node name="GrabHigh" position="0 12 6"/>
        <Node name="GrabLow" position="0 2 6"/>
      </Node>
  </Node>
  <Node prefab="Match/Ball"><Ball boundaryJumpPath="none"/></Node>)xml";

class FielderChaseTest : public WorldTest {
protected:
    FielderChaseTest() {
        Build(kSide);
        Step();
        side = The<FielderController>();
        ball = The<Ball>();
        ball->SetPosition({0, 0, 0});
        // Start and destination fix the line of the ball, the +z axis, from which the tests
        // measure a fielder's angle.
        ball->SetDestination({0, 0, 300}, 2);
        ball->Reset();
        // The XML gives the fielders neither a ball nor a role. Both are set here, since a node
        // called Bowler or Keeper is not one by its name.
        for (const char* name : {"A", "B", "C", "Bowler", "Keeper"}) Get(name)->ball = ball;
        Get("Bowler")->player = PlayerType::Bowler;
        Get("Keeper")->player = PlayerType::WicketKeeper;
    }
    static Ref<Fielder> Get(std::string_view name) { return NodeAt(name)->Get<Fielder>(); }
    // Zero degrees is straight down the ball's line (+z) and positive angles turn towards +x, as
    // the ball lies at the origin. Place("A", 9, 200) puts him at about (31.3, 0, 197.5), and 180
    // degrees is directly behind the ball.
    static void Place(std::string_view name, float degrees, float distance) {
        const float radians = degrees * math::kDegToRad;
        NodeAt(name)->SetPosition({distance * std::sin(radians), 0, distance * std::cos(radians)});
    }
    /// Steps the world and the fielder's chase together, and notes each state that he enters.
    std::vector<State> Chase(Fielder& fielder, float seconds) {
        std::vector<State> entered;
        for (float spent = 0; spent < seconds; spent += kFrame) {
            // The world moves first, so PursueTarget decides on this frame's positions.
            Step();
            fielder.PursueTarget();
            // Only a change adds an entry, so a state held for many frames appears once. The list
            // starts empty on each call: its first entry is the state after the first frame, even
            // if he was already in it before. A state entered and left within one frame is not
            // seen.
            if (entered.empty() || entered.back() != fielder.CurrentState())
                entered.push_back(fielder.CurrentState());
        }
        return entered;
    }

    Ref<FielderController> side;
    Ref<Ball> ball;
};

TEST_F(FielderChaseTest, TenDegreesOffTheLineIsCalledOnAndTenPointZeroOneIsNot) {
    // The two limits differ at exactly 10 degrees: CanRetrieveBall answers true only below 10,
    // while the fielder is still called onto the ball at 10 itself. At 10.01 he gets neither, and
    // is left watching.
    const struct {
        float degrees;
        bool answer, called;
    } cases[] = {{9, true, true}, {10, false, true}, {10.01f, false, false}};
    for (const auto& [degrees, answer, called] : cases) {
        Ref<Fielder> fielder = Get("A");
        fielder->isInField = true;
        Place("A", degrees, 200);
        // The same fielder serves all three cases, so the chase of the case before has to end
        // first; otherwise he could still be among the active fielders when he should not be
        // called.
        side->StopOlderChase();
        EXPECT_EQ(fielder->CanRetrieveBall(), answer) << degrees;
        // The tolerance must stay well below the 0.01 degrees that separate the last two cases.
        EXPECT_NEAR(fielder->ballFielderAngle, degrees, 1e-4f);
        EXPECT_EQ(Holds(side->GetActiveFielders(), fielder), called) << degrees;
        EXPECT_EQ(fielder->CurrentState(), called ? State::Fielding : State::IdleWatchTarget)
            << degrees;
        // Puts him back into Fielding, so that the next case's state comes from its own call and
        // not from this one.
        fielder->ChangeState(State::Fielding);
    }
    // Behind the ball he is not asked, and nothing changes.
    Place("B", 180, 50);
    EXPECT_FALSE(Get("B")->CanRetrieveBall());
    // Unlike the fielder at 10.01 degrees, who is turned to IdleWatchTarget, one behind the ball
    // keeps the state he had.
    EXPECT_EQ(Get("B")->CurrentState(), State::Fielding);
}

TEST_F(FielderChaseTest, AnOutfielderRunsOntoTheLineWaitsAndPicksTheBallUp) {
    Ref<Fielder> fielder = Get("C");
    // The flag makes him an outfielder, not his distance from the ball.
    fielder->isInField = false;
    NodeAt("C")->SetPosition({30, 0, 200});
    side->ballCatchingPoint = {0, 0, 150};
    side->ballLandingPoint = {0, 0, 150};
    ball->groundPitchCount = 1;
    ball->node->SetPosition({0, 0, 20});

    fielder->FetchBall(ball);
    EXPECT_EQ(fielder->CurrentState(), State::MoveTowardsBallPath);
    // He aims for the point on the line that is as far from the ball's start as he is himself:
    // sqrt(30 * 30 + 200 * 200) is about 202.2, so he runs almost straight across.
    EXPECT_NEAR(fielder->BallPathDestination().z, std::sqrt(30.0f * 30 + 200 * 200), 1e-3f);

    // Half a second of running at 60 takes him onto the line; then to the catching point.
    std::vector<State> entered = Chase(*fielder, 0.45f);
    EXPECT_EQ(entered, std::vector{State::MoveTowardsBallPath});
    // By 0.65 s in all he has reached the line and turned towards the catching point at z = 150.
    entered = Chase(*fielder, 0.2f);
    EXPECT_EQ(entered.back(), State::MoveToBallCatchPoint);
    // He may stop up to 2 units off the line, the root of the stop range; the extra 0.1 is slack.
    EXPECT_NEAR(NodeAt("C")->Position().x, 0, 2.1f);

    // He backs down the line at 30 a second to the catching point, watches, and goes for it.
    entered = Chase(*fielder, 2);
    EXPECT_EQ(entered, (std::vector{State::MoveToBallCatchPoint, State::ActiveWatchTarget,
                                    State::MoveTowardsBall}));
    // The ball comes to him.
    for (float z = 20; z < 140 && fielder->CurrentState() != State::TargetAcquired; z += 1.5f) {
        // The ball is moved by hand, 1.5 units a frame. The loop's bound at 140 ends a chase that
        // never picks the ball up, and the check on TargetAcquired below then fails.
        ball->node->SetPosition({0, 0, z});
        Step();
        fielder->PursueTarget();
    }
    EXPECT_EQ(fielder->CurrentState(), State::TargetAcquired);
    EXPECT_TRUE(ball->holded);
    // Holding the ball means that its node hangs from the right hand, so it moves with the figure
    // from here on.
    EXPECT_EQ(ball->node->Parent(), NodeAt("C")->FindDescendant("RightGrip"));
    EXPECT_EQ(fielder->AnimationWaitTime(), fielder->Rig().ballLongPickUpAnimationWaitTime);
}

TEST_F(FielderChaseTest, OfTwoGrabsAsNearAsEachOtherTheFirstIsChosen) {
    Ref<Fielder> fielder = Get("A");
    const auto action = [](const char* name, const char* at) {
        // The range is squared: 30 means a reach of about 5.48 units from the grab point.
        return FielderAction{
            .animationStr = name, .grabPoint = NodeAt(std::string("A/") + at), .grabSqrRange = 30};
    };
    // GrabHigh is at height 12 and GrabLow at 2, both 6 forward, so a point at height 7 is exactly
    // 5 from each. Both squared distances are 25, within the range of 30, and only the order of
    // the list can decide.
    const Vec3 between = NodeAt("A")->Position() + Vec3(0, 7, 6);
    fielder->Rig().fastBallActions = {action("High", "GrabHigh"), action("Low", "GrabLow")};
    ASSERT_TRUE(fielder->ChooseInFieldAction(between));
    EXPECT_EQ(fielder->SelectedInFieldAnimation(), "High");

    // The same two actions in the other order must turn the choice round, which shows that neither
    // height nor name breaks the tie.
    fielder->Rig().fastBallActions = {action("Low", "GrabLow"), action("High", "GrabHigh")};
    ASSERT_TRUE(fielder->ChooseInFieldAction(between));
    EXPECT_EQ(fielder->SelectedInFieldAnimation(), "Low");

    // Just beyond the grab's reach: none.
    EXPECT_TRUE(fielder->ChooseInFieldAction(NodeAt("A/GrabLow")->Position() + Vec3(0, 0, 5.4f)));
    // 5.4 squared is 29.16 and within the range of 30, while 5.6 squared is 31.36 and outside it.
    // GrabHigh, 10 units further up, is out of reach in both cases.
    EXPECT_FALSE(fielder->ChooseInFieldAction(NodeAt("A/GrabLow")->Position() + Vec3(0, 0, 5.6f)));
}

TEST_F(FielderChaseTest, ABowlerToldToLeaveOnceTheStumpsAreHitStaysPut) {
    Ref<Fielder> bowler = Get("Bowler");
    bowler->FetchBall(ball);
    ASSERT_TRUE(bowler->active);
    // The hit has to be recorded before Leave is called, because this flag is what makes the
    // bowler stay.
    The<StumpController>()->stumpHit = true;
    bowler->Leave();
    EXPECT_FALSE(bowler->active);
    // He is no longer active, but keeps the state that FetchBall gave him; an ordinary chaser's
    // Leave changes it to IdleWatchTarget.
    EXPECT_EQ(bowler->CurrentState(), State::MoveTowardsBallPath);
}

TEST_F(FielderChaseTest, StopIdlesAHolderAndStandsARingFielderUp) {
    Ref<Fielder> holder = Get("A");
    holder->HoldTarget(ball, 1);
    ASSERT_EQ(holder->CurrentState(), State::TargetAcquired);
    // What Stop does depends on the state it finds: a man holding the ball goes to Idle, whereas a
    // ring fielder in Fielding goes to IdleWatchTarget.
    holder->Stop();
    EXPECT_EQ(holder->CurrentState(), State::Idle);

    Ref<Fielder> ring = Get("B");
    ring->isInField = true;
    ring->ChangeState(State::Fielding);
    ring->Stop();
    EXPECT_EQ(ring->CurrentState(), State::IdleWatchTarget);
    // Read without a step in between, so Stop itself must start the clip that stands him up.
    EXPECT_EQ(NodeAt("B")->Get<Animator>()->CurrentState(), ring->Rig().slipBackToNormalAnimation);
}

TEST_F(FielderChaseTest, ALeavingChaserWalksOnAndThenWatches) {
    Ref<Fielder> fielder = Get("C");
    NodeAt("C")->SetPosition({30, 0, 200});
    fielder->FetchBall(ball);
    fielder->Leave();
    // The state changes at once although his feet do not stop: the distance he still covers is
    // counted from here.
    EXPECT_EQ(fielder->CurrentState(), State::IdleWatchTarget);
    const Vec3 from = NodeAt("C")->Position();
    Chase(*fielder, 0.1f);
    EXPECT_GT(math::Distance(NodeAt("C")->Position(), from), 1);
    Chase(*fielder, 1);
    const Vec3 stopped = NodeAt("C")->Position();
    Chase(*fielder, 0.5f);
    // Exact equality on purpose, as a fielder who has finished leaving must not creep on by even a
    // fraction.
    EXPECT_EQ(NodeAt("C")->Position(), stopped);
    // He covers the giveUpDistance of his rig; the 2.1 units allow for where the last frame leaves
    // him.
    EXPECT_NEAR(math::Distance(stopped, from), fielder->Rig().giveUpDistance, 2.1f);
}

// ---- The set pieces that take the ball and throw it.

TEST_F(FielderChaseTest, AThrowFromTheRingSnapsAndOneFromTheDeepIsLong) {
    for (const auto& [name, inField] : {std::pair{"A", true}, std::pair{"C", false}}) {
        Ref<Fielder> fielder = Get(name);
        fielder->isInField = inField;
        // Frees the ball from whoever had it, so that the second thrower does not start with a
        // ball hanging from the first.
        ball->node->SetParent(nullptr);
        fielder->ThrowToTarget({0, 5, 0}, ball);
        // The clip is looked at one frame after the call.
        Step();
        EXPECT_EQ(NodeAt(name)->Get<Animator>()->CurrentState(), inField ? "ThrowShort" : "Throw");
        const float release = inField ? 0.36f : 0.5f;
        // Looks just before and just after the release: the ring throw is still held at about 0.31
        // s and gone at 0.41 s, the deep one held at 0.45 s and gone at 0.55 s.
        RunFor(release - 0.05f);
        EXPECT_TRUE(ball->holded) << name;
        RunFor(0.1f);
        // Once released, the ball follows the one throwing path that the whole side shares.
        EXPECT_EQ(ball->ballPath, side->bpThrow) << name;
    }
}

TEST_F(FielderChaseTest, TheStumpsAreBrokenWithAHalfSecondFade) {
    Ref<Fielder> keeper = Get("Keeper");
    keeper->PlayStumpHitAnimation();
    const Ref<Animator> animator = NodeAt("Keeper")->Get<Animator>();
    // Samples on either side of half a second: the blend still runs at 0.45 s and must be over at
    // 0.55 s.
    RunFor(0.45f);
    EXPECT_TRUE(animator->IsInTransition());
    RunFor(0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentState(), "BreakStumps");
}

TEST_F(FielderChaseTest, ABodyOrAChestCatchIsHeldAtItsOwnPoint) {
    Ref<Fielder> fielder = Get("A");
    const Ref<BallPath> path = NodeAt("Catch")->Get<BallPath>();
    // The kind of catch and the node that holds it are named differently: a Stomach catch is held
    // at the Chest node, which kSide sets as bodyCatchGrabPoint, and a Chest catch at the Head
    // node, its faceCatchGrabPoint.
    const struct {
        PickupAnimType kind;
        const char* point;
        std::string clip;
    } cases[] = {{PickupAnimType::Stomach, "Chest", "Catch_LowerHand"},
                 {PickupAnimType::Chest, "Head", "Catch_UpperHand"}};
    for (const auto& [kind, point, clip] : cases) {
        // The path, not the fielder, says which kind of catch is played, so it must be set before
        // the call.
        path->pickingType = kind;
        fielder->SimpleCatchAniation(ball, path);
        Step();
        EXPECT_EQ(fielder->GrabPoint(), NodeAt("A")->FindDescendant(point)) << point;
        EXPECT_EQ(NodeAt("A")->Get<Animator>()->CurrentState(), clip);
    }
}

TEST_F(FielderChaseTest, ABackUpToldToGiveUpDriftsOnAtThirtyForAboutASecond) {
    Ref<Fielder> fielder = Get("C");
    NodeAt("C")->SetPosition({0, 0, 200});
    ball->node->SetPosition({0, 0, 20});
    // The back-up runs as a routine of the fielder, so passing time moves it and PursueTarget is
    // not needed.
    fielder->StartRoutine(fielder->BackUpBallCoroutine(ball, NodeAt("Catch")->Get<BallPath>()));
    RunFor(0.2f);
    fielder->isGiveUpTriggered = true;
    // One frame lets the routine notice the flag before the start of the drift is measured.
    Step();
    const Vec3 from = NodeAt("C")->Position();
    // The drift ends after about 0.91 s, so 1.2 s cover all of it and the check further down finds
    // him at rest.
    RunFor(1.2f);
    // Frame time times 1.1 a frame reaches 1 after 1 / 1.1 s.
    EXPECT_NEAR(math::Distance(NodeAt("C")->Position(), from), 30 / 1.1f, 1.5f);
    const Vec3 stopped = NodeAt("C")->Position();
    RunFor(0.5f);
    EXPECT_EQ(NodeAt("C")->Position(), stopped);
}

}  // namespace
}  // namespace game
