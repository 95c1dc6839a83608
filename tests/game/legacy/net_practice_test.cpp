// Net practice played through its own scene, and its rules that need no scene.

#include "engine/camera/camera.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/survey.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/hit_trigger.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "game/bowling_fielding/bowling/bowling_side_controller.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/field_setting/fielder_marker.h"
#include "game/bowling_fielding/field_setting/fielding_profile.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/legacy/net_practice/bowling_speed_indicator.h"
#include "game/legacy/net_practice/net_practice_ai_batsman.h"
#include "game/legacy/net_practice/net_practice_batsman.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"
#include "game/legacy/net_practice/net_practice_bowler.h"
#include "game/legacy/net_practice/net_practice_bowling_controller.h"
#include "game/legacy/net_practice/net_practice_keys.h"
#include "game/legacy/net_practice/net_practice_manager.h"
#include "game/legacy/net_practice/net_practice_run_up_inset.h"
#include "game/match/indicators/shot_indicator.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace game {
namespace {

using Controller = NetPracticeBattingController;

TEST(NetPracticeRules, ALeftHandersSwipeIsLookedUpMirrored) {
    using enum PlayType;
    const std::vector<Controller::Shot> table{
        {0, 60, {{BallLength::Good, Stroke_LegGlance, Loft_Scoop}}},
        {60, 300, {{BallLength::Full, Stroke_StraightDrive, Loft_LoftedStraightDrive}}},
        // A sector without the length lets the search go on to later ones.
        {300, 340, {{BallLength::Full, Stroke_CoverDrive, Loft_LoftedOffDrive}}},
        {300, 360, {{BallLength::Good, Stroke_LateCut, Loft_LateCut}}},
    };
    const struct {
        float angle;
        bool loft, leftHanded;
        BallLength length;
        PlayType expected;
    } cases[] = {
        {30, false, false, BallLength::Good, Stroke_LegGlance},
        {30, false, true, BallLength::Good, Stroke_LateCut},  // 330
        {30, true, true, BallLength::Good, Loft_LateCut},
        {330, false, true, BallLength::Good, Stroke_LegGlance},  // 30
        {320, false, false, BallLength::Full, Stroke_CoverDrive},
        {60, false, false, BallLength::Full, Stroke_StraightDrive},  // From is inclusive.
        {300, false, false, BallLength::Good, Stroke_LateCut},
        {30, false, false, BallLength::Short, None},
        {340, false, false, BallLength::Full, None},  // To is exclusive.
        // A swipe straight down with the camera behind the batsman reads 360, and a
        // left-hander's straight swipe mirrors to 360: both are the direction of 0.
        {360, false, false, BallLength::Good, Stroke_LegGlance},
        {0, false, true, BallLength::Good, Stroke_LegGlance},
    };
    for (const auto& [angle, loft, leftHanded, length, expected] : cases)
        EXPECT_EQ(Controller::LookUp(table, angle, loft, leftHanded, length), expected)
            << angle << " " << loft << " " << leftHanded;
}

TEST(NetPracticeRules, ShotsAreNamedInWordsAndResultsInShortTexts) {
    using enum PlayType;
    EXPECT_EQ(Controller::ShotName(Stroke_FrontFootDefence), "Front Foot Defence");
    EXPECT_EQ(Controller::ShotName(Loft_FrontFootDefence), "Front Foot Defence");
    EXPECT_EQ(Controller::ShotName(Loft_DownTheTrackStraight), "Down The Track Straight");
    EXPECT_EQ(Controller::ShotName(Loft_TovikFineLeg), "Unorthodox Fine Leg");
    EXPECT_EQ(Controller::ShotName(Loft_VardoLongOn), "Unorthodox Loft Shot Vardoson long on");
    EXPECT_EQ(Controller::ShotName(None), "");
    EXPECT_EQ(Controller::ShotName(static_cast<PlayType>(54)), "");
    EXPECT_TRUE(Controller::IsLoftDrive(Loft_LoftedStraightDrive));
    EXPECT_TRUE(Controller::IsLoftDrive(Loft_LoftedThirdManGlance));
    EXPECT_FALSE(Controller::IsLoftDrive(Stroke_LegSideFlick));
    EXPECT_FALSE(Controller::IsLoftDrive(Loft_TovikFineLeg));

    using enum StrikeResult;
    const std::pair<StrikeResult, std::string_view> texts[] = {
        {bp_bowled, "InsideEdge!"},
        {bp_nick, "Nick!"},
        {bp_close, "Close!"},
        {bp1_rolling, "1 Runs"},
        {bp1_onebounce, ""},
        {bp2_rolling, "2 Runs"},
        {bp3_rolling, ""},
        {bp4_twobounce, "4 Runs"},
        {bp6_longest, "6 Runs"},
        {bpCatch_outfield, "Caught!"},
        {bpCatch_keeper, ""},
        {bpCatch_slip, "Slip!"},
        {bp0_loft, ""},
        {bp_none, ""},
    };
    for (const auto& [result, text] : texts)
        EXPECT_EQ(NetPracticeManager::ResultText(result), text) << enums::Name(result);
}

TEST(NetPracticeRules, TimingGoesByTheBallsDistanceAndAStrokeStartsLateRatherThanTooFast) {
    using enum ActionTime;
    const std::pair<float, ActionTime> grades[] = {
        {0, Late},     {999, Late},    {1000, Perfect}, {9999, Perfect},   {10000, Good},
        {12999, Good}, {13000, Early}, {14999, Early},  {15000, TooEarly},
    };
    for (const auto& [distance, grade] : grades)
        EXPECT_EQ(NetPracticeBatsman::GradeOf(distance), grade) << distance;

    const struct {
        float remaining, contact, delay, speed;
    } timings[] = {{0.5f, 0.3f, 0.2f, 1},
                   {0.3f, 0.3f, 0, 1},
                   {0.15f, 0.3f, 0, 2},
                   {0.05f, 0.3f, 0, 5},
                   {0, 0.3f, 0, 5}};
    for (const auto& [remaining, contact, delay, speed] : timings) {
        const auto timing = NetPracticeBatsman::TimeStroke(remaining, contact);
        EXPECT_NEAR(timing.delay, delay, 1e-5f) << remaining;
        EXPECT_NEAR(timing.speed, speed, 1e-5f) << remaining;
    }
}

TEST(NetPracticeRules, TheComputersSpeedIsItsShareOfTheNoBallMark) {
    for (int draw = 0; draw < 50; ++draw) {
        const auto fair = NetPracticeBowlingController::DrawAutoSpeed(false, 0.8f);
        EXPECT_LE(fair.stopValue, 0.8f);
        EXPECT_NEAR(fair.ratio, fair.stopValue / 0.8f, 1e-5f);
        const auto noBall = NetPracticeBowlingController::DrawAutoSpeed(true, 0.8f);
        EXPECT_GE(noBall.stopValue, 0.8f);
        EXPECT_EQ(noBall.ratio, 1);
    }
}

class SpeedMeter : public WorldTest {
protected:
    SpeedMeter() {
        Build(
            R"(<Node name="Meter"><BowlingSpeedIndicator touchPad="@Pad" slider="@Slider" speed="1" noBallValue="0.8"/>
                   <Node name="Pad" active="false"/><Node name="Slider"><Slider/></Node></Node>)");
        meter = The<BowlingSpeedIndicator>();
        slider = The<ui::Slider>();
        Step();
    }
    /// Starts the meter for the user, and stops it when the slider stands at that value.
    void StopAt(float value, float noBallValue) {
        meter->SetNoBallValue(noBallValue);
        meter->StartManualMeter(
            [this](float ratio, bool noBall) { reports.push_back({ratio, noBall}); });
        slider->SetValueSilently(value);
        meter->TouchReleased();
    }

    Ref<BowlingSpeedIndicator> meter;
    Ref<ui::Slider> slider;
    std::vector<std::pair<float, bool>> reports;
};

TEST_F(SpeedMeter, AStopPastTheNoBallMarkIsAFullSpeedNoBall) {
    const struct {
        float value, noBallValue, ratio;
        bool noBall;
    } cases[] = {{0.9f, 0.8f, 1, true},
                 {0.4f, 0.8f, 0.5f, false},
                 {0.8f, 0.8f, 1, false},
                 {1, 1, 1, false},
                 {0.5f, 1, 0.5f, false}};
    for (const auto& [value, noBallValue, ratio, noBall] : cases) {
        reports.clear();
        StopAt(value, noBallValue);
        ASSERT_EQ(reports.size(), 1u) << value;
        EXPECT_NEAR(reports[0].first, ratio, 1e-5f) << value;
        EXPECT_EQ(reports[0].second, noBall) << value;
    }
    // A late or repeated release reports nothing.
    meter->TouchReleased();
    meter->StopMeter();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SpeedMeter, TheUsersMeterSwingsBackAndReportsTheFallingValue) {
    meter->StartManualMeter(
        [this](float ratio, bool noBall) { reports.push_back({ratio, noBall}); });
    EXPECT_TRUE(NodeAt("Pad")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return slider->Value() >= 1; }, 2));
    RunFor(0.3f);
    const float falling = slider->Value();
    EXPECT_LT(falling, 0.8f);
    meter->TouchReleased();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].first, falling / 0.8f, 1e-5f);
    EXPECT_FALSE(reports[0].second);
    EXPECT_FALSE(NodeAt("Pad")->ActiveSelf());
}

TEST_F(SpeedMeter, TheComputersMeterWaitsAQuarterSecondAndRestsOnItsValue) {
    meter->SetAutoMeter(0);
    RunFor(BowlingSpeedIndicator::DELAY - 2 * kFrame);
    EXPECT_FALSE(meter->IsRunning());
    ASSERT_TRUE(RunUntil([&] { return meter->IsRunning(); }, 1));
    Step();
    EXPECT_FALSE(meter->IsRunning());
    EXPECT_EQ(slider->Value(), 0);

    meter->SetAutoMeter(0.5f);
    ASSERT_TRUE(RunUntil([&] { return meter->IsRunning(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !meter->IsRunning(); }, 2));
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(reports.empty());
}

/// The scene itself, played from its selector.
class NetPractice : public GameTest {
protected:
    NetPractice() { options.game.firstScene = "NetPracticeScene"; }

    void Start(std::string_view choices = "") {
        Drive(fmt::format("wait 0.5\n{}tap \"PLAY\"\n", choices));
        manager = The<NetPracticeManager>();
        batting = The<NetPracticeBattingController>();
        bowler = The<NetPracticeBowler>();
        ball = The<Ball>();
    }
    bool Delivered() const { return batting->ballDelivered; }

    Ref<NetPracticeManager> manager;
    Ref<NetPracticeBattingController> batting;
    Ref<NetPracticeBowler> bowler;
    Ref<Ball> ball;
};

TEST_F(NetPractice, ConfirmingBowlsAtOnceAndABodyHitThenTheDetectorStartOneDeliveryOnly) {
    Start();
    EXPECT_TRUE(bowler->IsReleasing());
    ASSERT_TRUE(RunUntil([&] { return Delivered(); }, 5));

    // The old fault: each of these scheduled a next delivery, and the second restarted it.
    manager->BatsmanHurt();
    RunFor(1);
    manager->BallReached(ball);
    EXPECT_TRUE(manager->IsBeginPending());
    ASSERT_TRUE(RunUntil([&] { return !manager->IsBeginPending(); }, 2));
    EXPECT_FALSE(Delivered());
    // A second start, a second later, would still have the ball in the bowler's hand.
    RunFor(bowler->BallReleaseTime() + 0.3f);
    EXPECT_TRUE(Delivered());
}

TEST_F(NetPractice, ChoosingPlayersInTheWaitCancelsItAndBowlsTheNewDeliveryAtOnce) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return Delivered(); }, 5));
    manager->BallPlayed(StrikeResult::bp4_rolling);
    EXPECT_TRUE(manager->BallWasPlayed());
    EXPECT_TRUE(manager->IsBeginPending());
    RunFor(0.3f);
    EXPECT_TRUE(Shows("4 RUNS"));

    Drive("tap Pause\ntap \"CHANGE PLAYERS\"\ntap \"FAST\"\ntap \"DONE\"\n");
    EXPECT_FALSE(manager->IsBeginPending());
    EXPECT_FALSE(manager->BallWasPlayed());
    EXPECT_TRUE(bowler->IsReleasing());
    EXPECT_TRUE(Shows("RESUME"));
    EXPECT_EQ(Time::Scale(), 0);

    // The wait that was cancelled does not start the new ball over again.
    Drive("tap \"RESUME\"\n");
    RunFor(bowler->BallReleaseTime() + 0.3f);
    EXPECT_TRUE(Delivered());
    EXPECT_EQ(bowler->GetBowling()->bowlingType, BowlingType::RightArmFast);
}

// The selector covered the loft switch's hint at wide screens, as it opened and when the players
// were changed while the user batted.
TEST_F(NetPractice, TheLoftSwitchAndItsHintGiveWayToTheSelector) {
    constexpr auto kHint = "Swipe to play";
    Drive("wait 0.5");
    EXPECT_FALSE(Shows(kHint));
    Drive("tap \"PLAY\"");
    EXPECT_TRUE(Shows(kHint));
    Drive("tap Pause\ntap \"CHANGE PLAYERS\"\nwait control \"DONE\"");
    EXPECT_FALSE(Shows(kHint));
    Drive("tap \"DONE\"\ntap \"RESUME\"");
    EXPECT_TRUE(Shows(kHint));
}

TEST_F(NetPractice, BattingAgainTakesAwayTheVariationsOfTheBowlerBefore) {
    Start("tap \"I BOWL\"\n");
    const auto options = The<BowlingOptionSelector>();
    ASSERT_TRUE(options->IsShown());
    ASSERT_GT(options->OptionCount(), 0);

    // The old fault: the row stayed, and a press on it chose a variation of the old bowler for
    // the computer's, which has none such.
    Drive(
        "tap Pause\ntap \"CHANGE PLAYERS\"\ntap \"I BAT\"\ntap \"FAST\"\ntap \"DONE\"\n"
        "tap \"RESUME\"\n");
    EXPECT_FALSE(options->IsShown());
    EXPECT_EQ(options->OptionCount(), 0);
    RunFor(bowler->BallReleaseTime() + 0.3f);
    EXPECT_TRUE(Delivered());
}

TEST_F(NetPractice, ALeftHandersSwipeAt30PlaysTheShotOf330AndKeepsItsAngle) {
    Start("tap \"LEFT-HANDED\"\n");
    ASSERT_TRUE(RunUntil([&] { return Delivered() && ball->Position().z > 0; }, 5));
    batting->PlayShot(30);
    const auto& shot = batting->Striker()->Selected();
    ASSERT_NE(shot.shot, nullptr);
    EXPECT_EQ(shot.shot->playType, batting->GetPlayType(330, false, false));
    EXPECT_NE(shot.shot->playType, batting->GetPlayType(30, false, false));
    EXPECT_EQ(shot.shotAngle, 30);
    // A second swipe of the same delivery changes nothing.
    batting->PlayShot(180);
    EXPECT_EQ(batting->Striker()->Selected().shotAngle, 30);
}

// The contact check took one reach for every stroke, where each stroke's hit trigger has its own.
TEST_F(NetPractice, AStrokeMeetsTheBallOnlyWithinTheReachOfItsOwnHitTrigger) {
    Start();
    const auto triggers = engine::FindAllByType<HitTrigger>(Inactive::Include);
    ASSERT_FALSE(triggers.empty());
    const auto faceOne = [&](float reach) {
        for (const Ref<HitTrigger>& trigger : triggers) trigger->grabRange = reach;
        EXPECT_TRUE(RunUntil([&] { return Delivered() && ball->Position().z > 0; }, 8));
        batting->PlayShot(180);
        EXPECT_TRUE(RunUntil([&] { return manager->IsBeginPending(); }, 5));
        const bool played = manager->BallWasPlayed();
        EXPECT_TRUE(RunUntil([&] { return !manager->IsBeginPending(); }, 3));
        return played;
    };
    EXPECT_FALSE(faceOne(0));
    EXPECT_TRUE(faceOne(1e6f));
}

TEST_F(NetPractice, ThePitchSpotKnowsTheSideThatTheBowlerRunsInFrom) {
    Start("tap \"I BOWL\"\ntap \"RIGHT OF STUMPS\"\n");
    const auto spot = The<PitchIndicator>();
    ASSERT_TRUE(spot->GetBowlingSide());
    EXPECT_EQ(spot->GetBowlingSide()->GetBowlingSide(), BowlingSide::Right);
    Drive("tap \"SIDE\"");
    ASSERT_TRUE(spot->GetBowlingSide());
    EXPECT_EQ(spot->GetBowlingSide()->GetBowlingSide(), BowlingSide::Left);
}

// The nets took Space and Shift where the match takes right Shift and Enter, and the settings'
// choice of keys did not reach them.
TEST_F(NetPractice, TheMatchsKeysPlayAStrokeAndALoftAsTheSettingsHaveThem) {
    const auto pressAtTheNextBall = [&](std::string_view key) {
        EXPECT_TRUE(RunUntil([&] { return Delivered() && ball->Position().z > 0; }, 8));
        Drive(fmt::format("key press {}", key));
        const auto& shot = batting->Striker()->Selected();
        const std::optional<bool> lofted =
            shot.shot ? std::optional(Controller::IsLoftDrive(shot.shot->playType) ||
                                      batting->GetPlayType(180, true, false) == shot.shot->playType)
                      : std::nullopt;
        EXPECT_TRUE(RunUntil([&] { return manager->IsBeginPending(); }, 5));
        EXPECT_TRUE(RunUntil([&] { return !manager->IsBeginPending(); }, 3));
        return lofted;
    };
    Start();
    EXPECT_TRUE(Shows("R Shift to play · Enter to loft"));
    EXPECT_EQ(pressAtTheNextBall("RightShift"), false);
    EXPECT_EQ(pressAtTheNextBall("Return"), true);
    EXPECT_EQ(pressAtTheNextBall("Space"), std::nullopt) << "Space only takes the bowling spot";
}

TEST_F(NetPractice, AStrokeKeyChosenInTheSettingsPlaysInTheNets) {
    Drive("wait 0.1");
    platform::Prefs::SetString("stroke", "K");
    // The keys are read as the scene opens, as the settings are never open in the nets.
    const auto keys = The<NetPracticeKeys>();
    keys->node->SetActive(false);
    keys->node->SetActive(true);
    Start();
    EXPECT_TRUE(Shows("K to play"));
    ASSERT_TRUE(RunUntil([&] { return Delivered() && ball->Position().z > 0; }, 8));
    Drive("key press K");
    EXPECT_NE(batting->Striker()->Selected().shot, nullptr);
}

// A drag on the pitch did nothing in a real window, though the arrows moved the spot: each frame's
// step was its pixels times the frame's time, so that at a few frames a second it left the pitch
// and was dropped. Then a drag along the pitch, which the view foreshortens, moved it 30 pixels
// for 375, and six presses of Down did not move it at all, while across it followed the pointer.
class SpotDrag : public NetPractice, public testing::WithParamInterface<float> {
protected:
    SpotDrag() { options.framesPerSecond = GetParam(); }

    /// Where the spot is drawn, in the driver's pixels from the top left.
    Vec2 Drawn() const {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(spot->SpotPosition());
        return {point.x, static_cast<float>(Screen::Height()) - point.y};
    }

    Ref<PitchIndicator> spot;
};

TEST_P(SpotDrag, TheBowlingSpotFollowsThePointerAlongThePitchAsAcrossIt) {
    Start("tap \"I BOWL\"\n");
    Drive("wait control \"DOOSRA\"\ntap \"DOOSRA\"\nwait 0.5");
    spot = The<PitchIndicator>();
    ASSERT_TRUE(spot->IsChoosing());
    const Vec2 before = Drawn();
    // Up the screen, from the bowler's end, is down the pitch towards the batsman.
    Drive("drag 640 520 680 496 0.4");
    const Vec2 moved = Drawn() - before;
    EXPECT_NEAR(moved.x, 40, 4);
    EXPECT_NEAR(moved.y, -24, 4);
    EXPECT_GT(spot->SpotPosition().z, 0);
}

// Each press of an arrow moves it at once by as many pixels, whichever way: straight along the
// pitch for Up and Down, square across it for Left and Right.
TEST_F(NetPractice, TheArrowsMoveTheBowlingSpotAsFarAlongThePitchAsAcrossIt) {
    Start("tap \"I BOWL\"\n");
    Drive("wait control \"DOOSRA\"\ntap \"DOOSRA\"\nwait 0.5");
    const Ref<PitchIndicator> spot = The<PitchIndicator>();
    ASSERT_TRUE(spot->IsChoosing());
    const auto press = [&](const char* key) {
        const Vec3 from = spot->SpotPosition();
        const Vec3 drawn = Camera::Main()->WorldToScreenPoint(from);
        for (int i = 0; i < 3; ++i) Drive(fmt::format("key press {}\nwait 0.1", key));
        const Vec3 to = spot->SpotPosition();
        return std::pair(to - from, Vec2(Camera::Main()->WorldToScreenPoint(to) - drawn));
    };
    const auto [down, downOnScreen] = press("DownArrow");
    const auto [up, upOnScreen] = press("UpArrow");
    const auto [right, rightOnScreen] = press("RightArrow");
    EXPECT_LT(down.z, 0) << "towards the bowler";
    EXPECT_NEAR(down.x, 0, 0.01f);
    EXPECT_GT(up.z, 0);
    EXPECT_GT(right.x, 0);
    EXPECT_NEAR(right.z, 0, 0.01f);
    EXPECT_GT(-downOnScreen.y, 20);
    // As many pixels each way, give or take a frame's hold of the key.
    EXPECT_NEAR(-downOnScreen.y, upOnScreen.y, 10);
    EXPECT_NEAR(rightOnScreen.x, upOnScreen.y, 10);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SpotDrag, testing::Values(70.0f, 7.0f),
                         [](const auto& rate) { return fmt::format("At{}", int(rate.param)); });

// The bar of the computer's timing lay over "CHOOSE THE BALL" for a second of the next delivery.
TEST_F(NetPractice, TheComputersTimingBarGivesWayToTheNextBallsVariations) {
    Start("tap \"I BOWL\"\n");
    const auto options = The<BowlingOptionSelector>();
    ASSERT_TRUE(options->IsShown());
    const Ref<Node> bar = FindNode("TimingBar/Bar", Inactive::Include);
    The<ShotIndicator>()->ShowIndicator(ActionTime::Perfect, false);
    ASSERT_TRUE(bar->ActiveSelf());
    manager->BallPlayed(StrikeResult::bp4_rolling);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsBeginPending(); }, 3));
    EXPECT_TRUE(options->IsShown());
    EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(NetPractice, TheKeeperIsOutOfSightBehindTheBatsmanAndInSightFromTheBowlersEnd) {
    Start();
    const auto keeper = FindNode("Bowling/Keeper")->GetAllInChildren<Renderer>(Inactive::Include);
    ASSERT_FALSE(keeper.empty());
    for (const auto& part : keeper) EXPECT_FALSE(part->Enabled());
    manager->ChoosePlay(NetPracticePlayerSelector::Play::Bowling);
    for (const auto& part : keeper) EXPECT_TRUE(part->Enabled());
}

TEST_F(NetPractice, ResetStopsTheComputersShotAlsoWhenItNoLongerBats) {
    Start("tap \"I BOWL\"\n");
    const auto computer = The<NetPracticeAIBatsman>();
    ASSERT_TRUE(computer->IsAutoPlay());
    const auto target = FindByType<CatchPoint>(Inactive::Include);
    computer->BowlerDecidedBallPitchAndDirection(ball, {0, 0.4f, 50}, target, BallLength::Good);
    computer->PlayShot({0, 0.4f, 50}, target->node->Position(), BallLength::Good, 0);
    ASSERT_TRUE(computer->IsShotRunning());

    // Batting again, chosen in the pause menu in the middle of the delivery.
    computer->SetAutoPlay(false);
    computer->Reset();
    EXPECT_FALSE(computer->IsShotRunning());
}

/// The user's own field on the radar, with a marker dragged by the pointer's screen points.
class RunUpInset : public NetPractice, public testing::WithParamInterface<glm::ivec2> {
protected:
    RunUpInset() { options.size = GetParam(); }

    /// Nothing else that is seen or pressed lies on the frame, and the whole of it is on screen.
    static void ExpectClear(const Ref<Node>& frame, std::string_view stage) {
        SCOPED_TRACE(stage);
        const ui::Box box = ui::Rect::Of(frame)->ScreenBox();
        const ui::Box screen{{0, 0}, Vec2(GetParam())};
        EXPECT_TRUE(screen.Contains(box));
        const ui::Survey seen = ui::Survey::Take();
        const auto outside = [&](Ref<Node> node) {
            for (; node; node = node->Parent()) {
                if (node == frame) return false;
            }
            return true;
        };
        for (const auto& control : seen.controls) {
            // The swipe pad lies under everything.
            const bool backdrop =
                control.box.Contains(ui::Rect::Of(FindNode("Screen/SwipePad"))->ScreenBox());
            if (outside(control.node) && !backdrop) {
                EXPECT_TRUE(control.box.Intersection(box).IsEmpty()) << control.node->Path();
            }
        }
        for (const auto& text : seen.texts) {
            if (outside(text.node)) EXPECT_TRUE(text.box.Intersection(box).IsEmpty()) << text.text;
        }
    }
};

// It floated on the field without an edge, and the hint of the spot lay over it.
TEST_P(RunUpInset, TheRunUpIsFramedClearOfTheControlsWhileHeBowlsAndGivesWayToTheRadar) {
    Start("tap \"I BOWL\"\ntap \"MEDIUM\"\n");
    const Ref<NetPracticeRunUpInset> inset = The<NetPracticeRunUpInset>();
    const Ref<Node> frame = FindNode("RunUp/Frame", Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return The<BowlingOptionSelector>()->IsShown(); }, 5));
    Step();
    ASSERT_TRUE(inset->IsShown());
    EXPECT_TRUE(Shows("RUN-UP"));
    ExpectClear(frame, "the variations");

    Drive("tap \"FIELD\"\nwait control \"DONE\"");
    EXPECT_FALSE(inset->IsShown());
    Drive("tap \"DONE\"\nwait control \"STRAIGHT\"\ntap \"STRAIGHT\"\nwait 0.5");
    ASSERT_TRUE(inset->IsShown());
    ASSERT_TRUE(Shows("Drag the spot"));
    ExpectClear(frame, "the spot");
    Drive("key press Space\nwait 0.5");
    ASSERT_TRUE(Shows("SPEED"));
    ExpectClear(frame, "the speed");

    Drive("key press Space");
    ASSERT_TRUE(RunUntil([&] { return batting->ballDelivered; }, 5));
    Step();
    EXPECT_FALSE(inset->IsShown()) << "the ball is on its way";
}

// Between balls the bowler waited so near the camera that, at 16:9, half of him stood behind
// the SIDE button, and at 4:3 he was out of the picture: he is seen whole, clear of every control.
TEST_P(RunUpInset, TheWaitingBowlerIsSeenWholeAndClearOfTheControls) {
    Start("tap \"I BOWL\"\n");
    ASSERT_TRUE(RunUntil([&] { return The<BowlingOptionSelector>()->IsShown(); }, 5));
    Drive("wait 0.5");
    const Ref<Camera> camera = FindNode("MainCamera")->Get<Camera>();
    // His feet and the top of his head, and a shoulder's width either side.
    const Vec3 feet = bowler->node->Position();
    ui::Box seen{Vec2(camera->WorldToScreenPoint(feet)), Vec2(camera->WorldToScreenPoint(feet))};
    for (const Vec3& corner : {Vec3(-3, 0, 0), Vec3(3, 0, 0), Vec3(-3, 18, 0), Vec3(3, 18, 0)}) {
        const Vec2 point(camera->WorldToScreenPoint(feet + corner));
        seen.min = glm::min(seen.min, point);
        seen.max = glm::max(seen.max, point);
    }
    EXPECT_TRUE((ui::Box{{0, 0}, Vec2(GetParam())}.Contains(seen)));
    const Ref<Node> pad = FindNode("Screen/SwipePad");
    for (const auto& control : ui::Survey::Take().controls) {
        if (control.node == pad || control.node->name == "PitchPad") continue;
        EXPECT_TRUE(control.box.Intersection(seen).IsEmpty()) << control.node->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RunUpInset,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768),
                                         glm::ivec2(1680, 720)));

class OwnField : public NetPractice {
protected:
    void OpenRadar() {
        Start("tap \"I BOWL\"\n");
        const auto options = The<BowlingOptionSelector>();
        ASSERT_TRUE(RunUntil([&] { return options->IsShown(); }, 5));
        Drive("tap \"FIELD\"\n");
        field = FindNode("OwnField")->Get<FieldingProfile>();
        camera = FindNode("FieldSettingCamera")->Get<Camera>();
        for (const auto& marker : FindAllByType<FielderMarker>()) {
            if (marker->GetFielder()->isInField && !inFielder) inFielder = marker;
        }
        ASSERT_TRUE(inFielder);
    }
    Vec2 OnScreen(Vec3 point) const { return Vec2(camera->WorldToScreenPoint(point)); }
    /// Drags the marker with a finger to a point of the ground, and lets go.
    void DropAt(const Ref<FielderMarker>& marker, Vec3 point) {
        auto& input = World::Get<input::InputSystem>();
        const Vec3 from = marker->MainMarker()->Position();
        input.PointerDown(kFinger, OnScreen(from));
        Step(2);
        ASSERT_TRUE(marker->IsDragging());
        for (int step = 1; step <= 20; ++step) {
            input.PointerMove(kFinger, OnScreen(math::Lerp(from, point, step / 20.0f)));
            Step();
        }
        input.PointerUp(kFinger, OnScreen(point));
        Step(2);
        EXPECT_FALSE(marker->IsDragging());
    }

    static constexpr int kFinger = 5;
    Ref<FieldingProfile> field;
    Ref<Camera> camera;
    Ref<FielderMarker> inFielder;
};

TEST_F(OwnField, ADropFarFromEveryPlaceLeavesTheFielderAndTheRingsNumbers) {
    OpenRadar();
    const Vec3 before = inFielder->GetFielder()->node->Position();
    const int inside = field->InFieldCount();
    // Out of the ring, between the places of the ring and of the deep.
    DropAt(inFielder, {78, 0, 443});
    EXPECT_EQ(inFielder->GetFielder()->node->Position(), before);
    EXPECT_TRUE(inFielder->GetFielder()->isInField);
    EXPECT_EQ(field->InFieldCount(), inside);

    // On the pitch the drop is refused outright.
    DropAt(inFielder, {0, 0, 30});
    EXPECT_EQ(inFielder->GetFielder()->node->Position(), before);
    EXPECT_EQ(field->InFieldCount(), inside);
}

TEST_F(OwnField, ADropNearAPlaceInTheDeepMovesTheFielderOutOfTheRing) {
    OpenRadar();
    const int inside = field->InFieldCount();
    DropAt(inFielder, {12, 0, 618});
    const Vec3 now = inFielder->GetFielder()->node->Position();
    EXPECT_NEAR(now.x, 0, 0.01f);
    EXPECT_NEAR(now.z, 630, 0.01f);
    EXPECT_FALSE(inFielder->GetFielder()->isInField);
    EXPECT_EQ(field->InFieldCount(), inside - 1);
    EXPECT_EQ(inFielder->MainMarker()->Position().x, now.x);
}

TEST_F(OwnField, KeysPickUpAMarkerCarryItAndDropIt) {
    OpenRadar();
    auto& input = World::Get<input::InputSystem>();
    const auto first = FindAllByType<FielderMarker>().front();
    ASSERT_TRUE(first->GetFielder()->isInField);
    const int inside = field->InFieldCount();
    input.KeyDown("Tab");
    Step(2);
    input.KeyUp("Tab");
    ASSERT_TRUE(first->IsDragging());
    // Out to the deep on the off side, past the ring.
    input.KeyDown("LeftArrow");
    ASSERT_TRUE(RunUntil([&] { return first->MainMarker()->Position().x <= -600; }, 5));
    input.KeyUp("LeftArrow");
    input.KeyDown("Space");
    Step(2);
    input.KeyUp("Space");
    Step();
    EXPECT_FALSE(first->IsDragging());
    EXPECT_FALSE(first->GetFielder()->isInField);
    EXPECT_EQ(field->InFieldCount(), inside - 1);
    EXPECT_LT(first->GetFielder()->node->Position().x, -550);
}

TEST_F(OwnField, AKeyHeldTooLongLeavesTheFielderAtTheRopeAndHeStillTakesAPlaceInTheDeep) {
    OpenRadar();
    auto& input = World::Get<input::InputSystem>();
    const auto first = FindAllByType<FielderMarker>().front();
    const Ref<Node> target = engine::FindNode("DropTarget", engine::Inactive::Include);
    const int inside = field->InFieldCount();
    input.KeyDown("Tab");
    Step(2);
    input.KeyUp("Tab");
    // Left from (-215, 50), for much longer than the way to the deep takes.
    input.KeyDown("LeftArrow");
    RunFor(3);
    input.KeyUp("LeftArrow");
    const Vec3 held = first->MainMarker()->Position();
    EXPECT_NEAR(math::Length(Vec2(held.x, held.z)), 650, 1);
    // Let go 65 from the nearest place of the deep, (-620, 109): he settles there, ringed.
    EXPECT_FALSE(target->ActiveSelf());
    RunFor(0.5f);
    ASSERT_TRUE(target->ActiveSelf());
    const Vec3 shown = target->Position();
    EXPECT_NEAR(shown.x, -620, 0.01f);
    EXPECT_NEAR(shown.z, 109, 0.01f);
    EXPECT_NEAR(first->MainMarker()->Position().x, -620, 0.01f);
    EXPECT_NEAR(first->MainMarker()->Position().z, 109, 0.01f);
    input.KeyDown("Space");
    Step(2);
    input.KeyUp("Space");
    Step();
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_FALSE(first->GetFielder()->isInField);
    EXPECT_EQ(field->InFieldCount(), inside - 1);
    const Vec3 goal = first->GetFielder()->node->Position();
    EXPECT_NEAR(goal.x, shown.x, 0.01f);
    EXPECT_NEAR(goal.z, shown.z, 0.01f);
}

TEST_F(OwnField, ALetGoMarkerDoesNotSettleOnAPlaceWhereAnotherFielderStands) {
    OpenRadar();
    auto& input = World::Get<input::InputSystem>();
    const auto markers = FindAllByType<FielderMarker>();
    // The last of the deep stands at (-548, -343), beside the place (-546, -315).
    const Vec3 other = markers[8]->GetFielder()->node->Position();
    ASSERT_NEAR(other.x, -548, 0.01f);
    const Vec3 taken(-546, 0, -315);
    for (int press = 0; press < 2; ++press) {  // The second marker: (-200, -110).
        input.KeyDown("Tab");
        Step(2);
        input.KeyUp("Tab");
    }
    ASSERT_TRUE(markers[1]->IsDragging());
    input.KeyDown("LeftArrow");
    input.KeyDown("DownArrow");
    RunFor(1.6f);
    input.KeyUp("DownArrow");
    RunFor(0.3f);
    input.KeyUp("LeftArrow");
    const auto away = [&] {
        const Vec3 at = markers[1]->MainMarker()->Position();
        return math::Length(Vec2(at.x - taken.x, at.z - taken.z));
    };
    ASSERT_LT(away(), 70) << "let go within reach of the taken place";
    RunFor(0.5f);
    EXPECT_GT(away(), 40);
}

TEST_F(OwnField, TabWhileCarryingPutsTheFielderBackAndTakesUpTheNext) {
    OpenRadar();
    auto& input = World::Get<input::InputSystem>();
    const auto markers = FindAllByType<FielderMarker>();
    const Vec3 before = markers[0]->GetFielder()->node->Position();
    const int inside = field->InFieldCount();
    input.KeyDown("Tab");
    Step(2);
    input.KeyUp("Tab");
    // Out past the ring, where a drop would move him to the deep.
    input.KeyDown("LeftArrow");
    ASSERT_TRUE(RunUntil([&] { return markers[0]->MainMarker()->Position().x <= -600; }, 5));
    input.KeyUp("LeftArrow");
    input.KeyDown("Tab");
    Step(2);
    input.KeyUp("Tab");
    EXPECT_FALSE(markers[0]->IsDragging());
    EXPECT_TRUE(markers[1]->IsDragging());
    RunFor(1);
    EXPECT_EQ(markers[0]->GetFielder()->node->Position(), before);
    EXPECT_TRUE(markers[0]->GetFielder()->isInField);
    EXPECT_EQ(field->InFieldCount(), inside);
    EXPECT_NEAR(markers[0]->MainMarker()->Position().x, before.x, 0.01f);
}

TEST(OwnFieldRules, KeysCarryAMarkerNoFasterOnADiagonalNotPastTheRopeAndLetGoItSettlesNearby) {
    struct Case {
        Vec3 from;
        Vec2 aim;
        Vec3 to;
    };
    const Case cases[] = {
        {{0, 6, 0}, {1, 0}, {10, 6, 0}},
        {{0, 6, 0}, {1, 1}, {7.0711f, 6, 7.0711f}},       // Two arrows: one step, not 1.41.
        {{0, 6, 0}, {0.3f, -0.4f}, {3, 6, -4}},           // Half a stick: half the step.
        {{-645, 6, 0}, {-1, 0}, {-650, 6, 0}},            // Stopped at the limit.
        {{-650, 6, 0}, {0, 1}, {-649.923f, 6, 9.9992f}},  // Along it, held outwards.
        {{-650, 6, 0}, {1, 0}, {-640, 6, 0}},             // And back in freely.
    };
    for (const Case& c : cases) {
        const Vec3 to = NetPracticeKeys::Carry(c.from, c.aim, 10, 650);
        EXPECT_NEAR(to.x, c.to.x, 0.01f) << c.aim.x << " " << c.aim.y;
        EXPECT_NEAR(to.y, c.to.y, 0.01f);
        EXPECT_NEAR(to.z, c.to.z, 0.01f) << c.aim.x << " " << c.aim.y;
    }

    // Let go, it drifts onto the nearest place over the ground, if one is near enough.
    const std::vector<Vec3> places{{0, 0, 630}, {215, 0, 592}};
    struct Drift {
        Vec3 from, to;
    };
    const Drift drifts[] = {
        {{100, 6, 630}, {90, 6, 630}},  // 10 of its 100 to the first, the nearer.
        {{5, 6, 630}, {0, 6, 630}},     // Arrived, and no further.
        {{0, 6, 511}, {0, 6, 521}},     // 119 away: in range.
        {{0, 6, 509}, {0, 6, 509}},     // 121 away: stays.
    };
    for (const Drift& d : drifts) {
        const Vec3 to = NetPracticeKeys::Settle(d.from, places, 10, 120);
        EXPECT_NEAR(to.x, d.to.x, 0.01f) << d.from.z;
        EXPECT_NEAR(to.y, d.to.y, 0.01f);
        EXPECT_NEAR(to.z, d.to.z, 0.01f) << d.from.z;
    }
    EXPECT_EQ(NetPracticeKeys::Settle({1, 6, 2}, {}, 10, 120), Vec3(1, 6, 2));
}

TEST(OwnFieldRules, TheRulesSayTheirNumbersAndTheNearestPlaceSnapsWithinRange) {
    EXPECT_EQ(FielderMarker::MinimumOutFieldText(4),
              "MINNIMUM 4 FIELDERS SHOULD BE OUTSIDE THE RING");
    EXPECT_EQ(FielderMarker::MinimumInFieldText(5),
              "MINNIMUM 4 FIELDERS SHOULD BE INSIDE THE RING");
    const std::vector<Vec3> places{{0, 0, 100}, {0, 0, 160}, {60, 0, 100}};
    EXPECT_EQ(FielderMarker::NearestSnap(places, {0, 0, 128}), 0u);  // The first of a tie.
    EXPECT_EQ(FielderMarker::NearestSnap(places, {0, 0, 131}), 1u);
    EXPECT_EQ(FielderMarker::NearestSnap(places, {0, 0, 230}), 1u);  // 70 away: in range.
    EXPECT_EQ(FielderMarker::NearestSnap(places, {0, 0, 231}), std::nullopt);
    EXPECT_EQ(FielderMarker::NearestSnap({}, {}), std::nullopt);
}

}  // namespace
}  // namespace game
