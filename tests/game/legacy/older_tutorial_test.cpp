/*
 * Builds the hint panel from XML with no match behind it and drives the controller and its two
 * players on it. Events go in through the controller, and a silent tutorial shows as an empty hint
 * label, a hidden shield and a time scale of 1. The controller's switch is then checked against
 * the stored settings, the two toggles and the chosen player's flag. The last tests start the
 * players' own wait routines directly, so the freezing of time and the reading of taps are checked
 * apart from the controller.
 */
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/tutorial/batting_tutorial.h"
#include "game/legacy/tutorial/bowling_tutorial.h"
#include "game/legacy/tutorial/tutorial_controller.h"
#include "platform/storage/prefs.h"
#include "support/ui_test.h"

namespace game {
namespace {

using platform::Prefs;

// The hint panel as the match scene has it, with the two players and the pause menu's toggles.
constexpr auto kTutorial = R"xml(
  <Node name="Canvas"><Canvas/>
    <Node name="Tutorial">
      <TutorialController battingTutorial="@Batting" bowlingTutorial="@Bowling" matchManager="none"
                          pauseMenuOnToggle="@On" pauseMenuOffToggle="@Off"/>
      <Node name="On"><Toggle isOn="true"/></Node>
      <Node name="Off"><Toggle isOn="false"/></Node>
      <Node name="Hint">
        <Group/><Animator controller="Animators/Legacy/TutorialHint"/>
        <Node name="Text" active="false"><Label/></Node>
      </Node>
      <Node name="Visuals">
        <Animator controller="Animators/Legacy/TutorialVisuals"/>
        <Repeat each="MoveStriker LoftRun Swipe Move TapAnyWhere BowlingDirection GroundRadar">
          <Node name="$item" active="false"><Group/></Node>
        </Repeat>
      </Node>
      <Node name="Shield" active="false"/>
      <Node name="Radar">
        <FieldingProfileSelector openSelectorButton="none" leftButton="none" rightButton="none"
                                 content="none" manualFieldingProfile="none" fielderController="none"
                                 fieldingProfileCamera="none"/>
      </Node>
      <Node name="Batting">
        <BattingTutorial contentText="@Hint/Text" textAnimator="@Hint" visualAnimator="@Visuals"
                         battingController="none"/>
      </Node>
      <Node name="Bowling">
        <BowlingTutorial uiInputShield="@Shield" contentText="@Hint/Text" textAnimator="@Hint"
                         visualAnimator="@Visuals" bowlingDirectionAnimator="@Visuals"
                         groundRadarAnimator="@Visuals" fieldingProfileSelector="@Radar"
                         pitchIndicator="none"/>
      </Node>
    </Node>
  </Node>)xml";

class OlderTutorialTest : public UiTest {
protected:
    // The settings are wiped before the build, so that components waking up find nothing stored by
    // an earlier test. The step then gives them a frame before they are looked up.
    OlderTutorialTest() {
        Prefs::DeleteAll();
        Build(kTutorial);
        Step();
        controller = The<TutorialController>();
        batting = The<BattingTutorial>();
        bowling = The<BowlingTutorial>();
    }
    // The time scale is global, and the pause tests set it to 0. A test that stops at a failed
    // ASSERT while frozen would otherwise leave the next one without game time.
    ~OlderTutorialTest() override { Time::SetScale(1); }

    static std::string HintText() { return NodeAt("Hint/Text")->Get<ui::Label>()->Text(); }
    // Reads the node's own flag and not its parents', which is enough because the nodes asked
    // about have active parents in this tree.
    static bool Shows(std::string_view path) { return NodeAt(path)->ActiveSelf(); }
    static bool IsOn(std::string_view path) { return NodeAt(path)->Get<ui::Toggle>()->IsOn(); }

    Ref<TutorialController> controller;
    Ref<BattingTutorial> batting;
    Ref<BowlingTutorial> bowling;
};

// Every event of a delivery, as the match would send them.
void SendEveryEvent(TutorialController& tutorial) {
    tutorial.StartPlay();
    tutorial.Reset();
    tutorial.PlayerSelectedPitchAndDirection();
    tutorial.PlayerSelectedBallToBowl();
    tutorial.PlayerSelectedBowlingSpeed();
    tutorial.BowlerStartedBowling();
    tutorial.BallDelivered(nullptr);
    tutorial.BallPlayed();
    // The one event that gives an answer: with no tutorial in force the controller has to allow
    // the shot.
    EXPECT_TRUE(tutorial.CanBatsmanPlayShot(PlayType{}, 180));
}

TEST_F(OlderTutorialTest, PassesNoEventToEitherPlayer) {
    for (const TeamRole side : {TeamRole::Batting, TeamRole::Bowling}) {
        controller->Inititalize(side);
        EXPECT_FALSE(controller->IsTutorialEnabled());
        EXPECT_FALSE(batting->tutorialEnabled);
        EXPECT_FALSE(bowling->tutorialEnabled);
        // Players that would act on every event still hear none of them.
        batting->tutorialEnabled = bowling->tutorialEnabled = true;
        SendEveryEvent(*controller);
        // Three seconds leave room for a hint, shield or freeze that would come late, from a
        // routine and not from the event itself.
        RunFor(3);
        EXPECT_FALSE(Shows("Shield"));
        EXPECT_EQ(HintText(), "");
        EXPECT_EQ(Time::Scale(), 1);
    }
    // The probes above see a player that does hear an event.
    bowling->StartPlay();
    Step();
    EXPECT_TRUE(Shows("Shield"));
    EXPECT_EQ(HintText(), BowlingTutorial::SELECT_FIELDER_SETUP_TEXT);
}

TEST_F(OlderTutorialTest, SwitchingItOnKeepsItOffAndStoresThatItIsSeen) {
    // The stored 1 differs from the 0 expected later, so the test can tell a write from a value
    // left alone.
    Prefs::SetInt(TutorialController::PREFS_TUTORIALS, 1);
    controller->Inititalize(TeamRole::Batting);

    controller->EnableTutorial(true);
    EXPECT_FALSE(controller->IsTutorialEnabled());
    // The default of -1 tells a stored 0 from a missing key, which would otherwise read the same.
    EXPECT_EQ(Prefs::GetInt(TutorialController::PREFS_TUTORIALS, -1), 0);
    EXPECT_FALSE(IsOn("On"));
    EXPECT_TRUE(IsOn("Off"));
    // The chosen player takes the value, though nothing reaches it.
    EXPECT_TRUE(batting->tutorialEnabled);
    controller->BowlerStartedBowling();
    Step();
    EXPECT_EQ(HintText(), "");
}

TEST_F(OlderTutorialTest, SwitchingItOffWhenOffChangesNothing) {
    Prefs::SetInt(TutorialController::PREFS_TUTORIALS, 1);
    controller->Inititalize(TeamRole::Bowling);
    controller->EnableTutorial(false);
    // The call returns the settings as they were: the 1 stays, and the toggles keep the states
    // given in the markup.
    EXPECT_EQ(Prefs::GetInt(TutorialController::PREFS_TUTORIALS), 1);
    EXPECT_TRUE(IsOn("On"));
    EXPECT_FALSE(IsOn("Off"));
    EXPECT_FALSE(Prefs::HasKey(TutorialController::PREFS_TUTORIALS_BOWLING));
}

TEST_F(OlderTutorialTest, WithoutAChosenPlayerOnlyTheSettingsChange) {
    // Inititalize has not been called here, so there is no chosen player and the switch has to
    // cope with null.
    controller->EnableTutorial(true);
    EXPECT_EQ(Prefs::GetInt(TutorialController::PREFS_TUTORIALS, -1), 0);
    EXPECT_TRUE(IsOn("Off"));
    EXPECT_TRUE(batting->tutorialEnabled);  // as it was made: nothing was passed on
    EXPECT_EQ(controller->ChosenPlayer(), nullptr);
}

TEST_F(OlderTutorialTest, ABattingPauseCountsRealTimeWhileFrozen) {
    bool calledBack = false;
    batting->StartRoutine(batting->PauseForSeconds(2, [&] { calledBack = true; }, true, false));
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    // Game time stands still at scale 0, so the pause can end only by real time. It lasts 2 s:
    // still frozen after 1.9 s, running again after 2.05 s.
    RunFor(1.9f);
    EXPECT_EQ(Time::Scale(), 0);
    RunFor(0.15f);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_FALSE(calledBack);  // 0.1 s of game time later
    // The callback waits for 0.1 s of game time, which begins to pass only once the scale is back;
    // 0.2 s more covers it.
    RunFor(0.2f);
    EXPECT_TRUE(calledBack);
}

TEST_F(OlderTutorialTest, SwitchingAPlayerOffThawsTheGameAtOnce) {
    bool calledBack = false;
    batting->StartRoutine(batting->PauseForSeconds(5, [&] { calledBack = true; }, false, false));
    Step(3);
    ASSERT_EQ(Time::Scale(), 0);
    batting->EnableTutorial(false);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    // Six seconds outlast the pause of five, so a routine that had survived the switch would have
    // called back and set the scale by now.
    RunFor(6);
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

TEST_F(OlderTutorialTest, ABowlingTapWaitEndsOnThePressItStartsIn) {
    int taps = 0;
    // The step after the press makes it part of the current input before the routine looks at it.
    Input().PointerDown(kMouse, {500, 500});
    Step();
    bowling->StartRoutine(bowling->WaitForTime([&] { ++taps; }, 0, true));
    // No frame is stepped in between: StartRoutine runs the routine up to its first wait at once,
    // and a wait of 0 s that finds the pointer down ends there.
    EXPECT_EQ(taps, 1);

    // Without the press it waits for the next one.
    Input().PointerUp(kMouse, {500, 500});
    Step();
    bowling->StartRoutine(bowling->WaitForTime([&] { ++taps; }, 0, true));
    // A whole second without a press must not count, which shows that the wait is for a tap and
    // not for its time of 0 s.
    RunFor(1);
    EXPECT_EQ(taps, 1);
    Tap(engine::Vec2{400, 400});
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace game
