// Strokes in the real match scene, played through the controls.

#include <cmath>
#include <map>
#include <set>

#include "drive/driver/batter.h"
#include "drive/driver/sight.h"
#include "engine/animation/animator.h"
#include "engine/input/input_system.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/ai/ai_batting_controller.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/ball/ball_waypoint_target.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/util/find.h"
#include "game/match/stumps/stump_controller.h"
#include "game/session/store/data_bank_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

class StrokePlayTest : public MatchTest {
protected:
    /// Returns before the first ball.
    void TakeGuard(bool isLeftHand, const std::string& bowlingType) {
        EnterMatch("Marina Maidan", 20);
        ASSERT_TRUE(RunUntil([] { return Striker().id != 0; }));
        Striker().isLeftHand = isLeftHand;
        for (MatchPlayer& bowler : *Director().xmlGamePlayers->OpponentTeam.players)
            bowler.bowlingType = bowlingType;
    }

    static BattingController& Side() { return *BattingController::instance; }
    static Batsman& Striker() { return *Side().striker; }
    drive::Batter Hands() { return {Game(), chance}; }

    /// Plays the ball that is on its way, and goes on to the frame of the contact or the miss.
    bool Connects(const drive::Batter::Intent& intent) {
        Hands().Play(intent);
        EXPECT_TRUE(RunUntil([] { return Side().ballFaced; }, 3));
        return Side().lastStrikeResult >= StrikeResult::bp0_defense;
    }

    /// Across the pitch, the ball came to where it was hit from, and the bat is there.
    static void ExpectBatOnBall(float tolerance) {
        const Vec3 contact = Side().GetCurrentBallPath()->BallOrigin();
        EXPECT_LT(math::Distance(Vec2(contact), Vec2(Side().ballStrikePoint)), tolerance);
        EXPECT_LT(math::Distance(contact, Striker().animator->Bone("HitPoint")->Position()),
                  tolerance);
    }

    static std::string Describe() {
        return fmt::format("{} at {} to a {} ball", Striker().GetSelectedShot().animation,
                           Striker().GetSelectedShot().shotAngle, enums::Name(Side().ballLength));
    }

    RandomGenerator chance{7};
};

struct Contest {
    bool isLeftHand;
    const char* bowlingType;
    float framesPerSecond;
};

class WellTimedTest : public StrokePlayTest, public testing::WithParamInterface<Contest> {};

TEST_P(WellTimedTest, AShotWithTheLineConnects) {
    const auto [isLeftHand, bowlingType, framesPerSecond] = GetParam();
    options.framesPerSecond = framesPerSecond;
    TakeGuard(isLeftHand, bowlingType);
    for (int ball = 0; ball < 18; ++ball) {
        ASSERT_TRUE(Hands().AwaitDelivery());
        const bool connected = Connects(Hands().Sensible());
        SCOPED_TRACE(Describe());
        EXPECT_TRUE(connected);
        // At a low rate the picture after the contact is well into the follow-through.
        if (connected && framesPerSecond > 60) ExpectBatOnBall(2.5f);
        Hands().AwaitOutcome();
    }
}

INSTANTIATE_TEST_SUITE_P(Bowlers, WellTimedTest,
                         testing::Values(Contest{false, "fast", 70}, Contest{true, "medfast", 70},
                                         Contest{false, "legspin", 70},
                                         Contest{true, "offspin", 70}, Contest{true, "fast", 20},
                                         Contest{false, "offspin", 20}),
                         [](const auto& info) {
                             return fmt::format("{}_{}_{}",
                                                info.param.isLeftHand ? "Left" : "Right",
                                                info.param.bowlingType, info.param.framesPerSecond);
                         });

class PressTimingTest : public StrokePlayTest, public testing::WithParamInterface<float> {};

// The press comes at the moment that the ball passes a point just short of the end of the perfect
// stretch, between two frames. Judged by the frame that reads it, it would be late at a low rate.
TEST_P(PressTimingTest, APressBetweenFramesIsGradedByWhenItCame) {
    options.framesPerSecond = GetParam();
    TakeGuard(false, "medfast");
    ASSERT_TRUE(Hands().AwaitDelivery());
    const std::span<const float> thresholds = Batsman::TimingThresholds();
    const float pressAtZ = thresholds[3] - 3;
    input::InputSystem& input = World::Get<input::InputSystem>();
    const auto stick = drive::sight::ControlName{"ShotStick"}.Find();
    const auto button = drive::sight::ControlName{"StrokeButton"}.Find();
    ASSERT_TRUE(stick && button);
    input.PointerDown(1, stick->point);
    Step();

    // The ball flies straight along z until it pitches, and the picture shows it where the
    // fixed steps have taken it, so the moment it reaches a point is known.
    // Above 100 frames a second some frames have no fixed step, and leave the ball where it was:
    // its speed stays the last one seen, and the moment may fall within such a frame too.
    float lastZ = Director().ball->Position().z;
    double lastStep = Time::FixedNow(), speed = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const float z = Director().ball->Position().z;
        const double steps = Time::FixedNow() - std::exchange(lastStep, Time::FixedNow());
        if (steps > 0) speed = (z - std::exchange(lastZ, z)) / steps;
        const double frameScaled = Game().FrameSeconds() * Time::Scale();
        const double pressedAt = Time::FixedNow() + (pressAtZ - z) / speed;
        if (speed <= 0 || pressedAt > Time::Now() + frameScaled) {
            Step();
            continue;
        }
        ASSERT_GT(pressedAt, Time::Now()) << "the press is between this frame and the next";
        const double nextFrame = Time::Now() + frameScaled;
        input.SetWaited(static_cast<float>((nextFrame - pressedAt) / Time::Scale()));
        input.PointerDown(2, button->point);
        input.SetWaited(0);
        Step();
        break;
    }
    ASSERT_TRUE(Striker().HasPlayed());
    EXPECT_NEAR(*Striker().GetSelectedShot().pressedAtZ, pressAtZ, 0.5f);
    EXPECT_EQ(Striker().GetSelectedShot().actionTime, ActionTime::Perfect);
    input.PointerUp(2, button->point);
    input.PointerUp(1, stick->point);
    Hands().AwaitOutcome();
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PressTimingTest, testing::Values(20.0f, 30.0f, 60.0f, 120.0f),
                         [](const auto& info) { return fmt::format("{}", info.param); });

// A press once the ball is within the leave distance is no stroke. The bar says so, as too late
// with its marker in the late red, whether the press comes before the ball has gone by, after the
// BALL MISSED of a ball that went by or hit him, or after he was bowled; and it says it once a
// ball.
TEST_F(StrokePlayTest, APressAfterTheBallWasLeftIsNoStrokeAndTheBarSaysTooLate) {
    TakeGuard(false, "medfast");
    const auto marker = [] {
        return FindNode("TimingBar/Bar/Scale/Marker", Inactive::Include)->LocalPosition().x;
    };
    const auto stumpsHit = [] { return Side().stumpController->stumpHit; };
    const auto noStroke = [] { return !Striker().GetSelectedShot().pressedAtZ; };
    std::set<std::string> seen;
    for (int ball = 0; ball < 24 && seen.size() < 3; ++ball) {
        ASSERT_TRUE(Hands().AwaitDelivery());
        ASSERT_TRUE(RunUntil([] { return Striker().HasLeft(); }, 5));
        EXPECT_GT(Director().ball->Position().z, Batsman::TimingThresholds()[5]);
        std::string when = "left";
        if (ball % 2 == 1) {
            ASSERT_TRUE(RunUntil([&] { return Shows("BALL MISSED") || stumpsHit(); }, 3));
            when = stumpsHit() ? "bowled" : "missed";
        }
        SCOPED_TRACE(when);
        seen.insert(when);
        EXPECT_TRUE(Hands().Press("StrokeButton", 1));
        RunFor(0.3f);
        EXPECT_TRUE(noStroke());
        EXPECT_TRUE(Shows("TOO LATE"));
        EXPECT_GE(marker(), 50);
        RunFor(0.3f);
        EXPECT_FALSE(Shows("BALL MISSED")) << "the ball's own does not take the place of the press";
        Drive("key press RightShift");
        Step();
        EXPECT_TRUE(noStroke());
        Hands().AwaitOutcome();
    }
    EXPECT_EQ(seen.size(), 3);
    ASSERT_TRUE(Hands().AwaitDelivery());
    EXPECT_TRUE(Connects(Hands().Sensible()));
}

// The word over the bar and the stretch of the bar that its marker stands in name one grade, in
// one colour, at every shape of the screen, for presses from too early to too late: the word goes
// by the press as the marker does, also when the stroke then made a single or a boundary.
TEST_F(StrokePlayTest, TheWordOverTheBarNamesTheStretchThatItsMarkerStandsIn) {
    TakeGuard(false, "medfast");
    const std::map<std::string, std::string> words{
        {"TooEarly", "TOO EARLY"}, {"Early", "EARLY"}, {"Good", "GOOD"},
        {"Perfect", "PERFECT"},    {"Okay", "GOOD"},   {"Late", "LATE"},
        {"TooLate", "TOO LATE"}};
    const auto stretch = [](const std::string& name) {
        const char* path = name == "Good" || name == "Perfect" || name == "Okay"
                               ? "TimingBar/Bar/Scale/Window/"
                               : "TimingBar/Bar/Scale/";
        return FindNode(path + name, Inactive::Include);
    };
    const Ref<ui::Label> word = FindNode("TimingWord/Word", Inactive::Include)->Get<ui::Label>();
    const auto hue = [](Color colour) {
        const float high = std::max({colour.r, colour.g, colour.b}),
                    low = std::min({colour.r, colour.g, colour.b}), range = high - low;
        const float sixth = high == colour.r   ? std::fmod((colour.g - colour.b) / range + 6, 6.0f)
                            : high == colour.g ? (colour.b - colour.r) / range + 2
                                               : (colour.r - colour.g) / range + 4;
        return sixth * 60;
    };
    std::set<std::string> seen;
    // A press in the middle of each grade, and presses near the ends of early, late and too late,
    // where a marker placed off its stretch crosses into the next: an early press's stood on the
    // too early red, a late one's on the too late.
    const float pressesAtZ[] = {-80, -70, -55, -25, -2, 11, 22, 28, 32, 40};
    AtEachShape([&](const std::string& shape) {
        for (const float pressAtZ : pressesAtZ) {
            ASSERT_TRUE(Hands().AwaitDelivery());
            word->SetText("");
            drive::Batter::Intent intent = Hands().Sensible();
            intent.pressAtZ = pressAtZ;
            Hands().Play(intent);
            ASSERT_TRUE(RunUntil([&] { return !word->Text().empty(); }, 4)) << shape;
            const ActionTime grade = Striker().GetSelectedShot().actionTime;
            SCOPED_TRACE(fmt::format("a {} press at z {}{}: {}", enums::Name(grade), pressAtZ,
                                     shape, word->Text()));
            if (word->Text() == "BALL MISSED") {
                Hands().AwaitOutcome();
                continue;
            }
            const ui::Box marker =
                ui::Rect::Of(FindNode("TimingBar/Bar/Scale/Marker", Inactive::Include))
                    ->ScreenBox();
            std::vector<std::string> holding;
            for (const auto& [name, _] : words) {
                const ui::Box box = ui::Rect::Of(stretch(name))->ScreenBox();
                if (marker.min.x >= box.min.x && marker.max.x <= box.max.x) holding.push_back(name);
            }
            ASSERT_EQ(holding.size(), 1u) << "the marker stands within one stretch";
            EXPECT_EQ(holding[0], enums::Name(grade));
            EXPECT_EQ(word->Text(), words.at(holding[0]));
            const Color drawn = stretch(holding[0])->Get<ui::Image>()->GetColor();
            EXPECT_NEAR(hue(word->outlineColor), hue(drawn), 12) << "the word is of its colour";
            seen.insert(holding[0]);
            Hands().AwaitOutcome();
        }
    });
    // Each of the seven, but for one that a missed ball may have taken.
    EXPECT_GE(seen.size(), 6u);
}

// The loading tip says to swing as the stretch lights up, which it does while the ball is in the
// air over it, about halfway from the hand. A press at halfway is perfect, and one when a player
// has seen it there is not too late: a window at 30 frames a second shows the ball about 0.1 s
// after it was there (window-match's perfect presses came that long before it saw the ball over
// the perfect stretch). For pace and spin alike.
class HalfwayTest : public StrokePlayTest, public testing::WithParamInterface<const char*> {
protected:
    /// Along the pitch, in units a second of game time, until it pitches.
    static float BallSpeed() {
        const BallPath& path = *Director().ball->ballPath;
        const BallWaypointTarget& pitch = *path.GetWayPoint(1);
        return (pitch.Position().z - path.BallOrigin().z) * pitch.speed / pitch.reachTime;
    }
};

TEST_P(HalfwayTest, APressAtHalfwayIsPerfectAndOneAsItIsSeenThereIsNotTooLate) {
    constexpr float kSeenLate = 0.1f;  // Real seconds.
    TakeGuard(false, GetParam());
    for (const float late : {0.0f, kSeenLate, 0.0f, kSeenLate}) {
        ASSERT_TRUE(Hands().AwaitDelivery());
        const float halfway = (Director().ball->Position().z + Striker().node->Position().z) / 2;
        drive::Batter::Intent intent = Hands().Sensible();
        intent.pressAtZ = halfway + late * Time::Scale() * BallSpeed();
        Hands().Play(intent);
        const ActionTime grade = Striker().GetSelectedShot().actionTime;
        SCOPED_TRACE(fmt::format("pressed at z {:.1f}, halfway {:.1f}: {}", intent.pressAtZ,
                                 halfway, enums::Name(grade)));
        if (late == 0) {
            EXPECT_EQ(grade, ActionTime::Perfect);
        } else {
            EXPECT_TRUE(grade == ActionTime::Okay || grade == ActionTime::Late);
        }
        Hands().AwaitOutcome();
    }
}

INSTANTIATE_TEST_SUITE_P(Bowlers, HalfwayTest,
                         testing::Values("fast", "medfast", "legspin", "offspin"));

TEST_F(StrokePlayTest, TooEarlyNeverConnectsAndStraightBackIsABlock) {
    TakeGuard(false, "medfast");
    ASSERT_TRUE(Hands().AwaitDelivery());
    EXPECT_FALSE(Connects({.angle = 180, .pressAtZ = -80}));
    EXPECT_EQ(Striker().GetSelectedShot().actionTime, ActionTime::TooEarly);
    Hands().AwaitOutcome();

    // Only a ball near the stumps can be blocked.
    for (bool blocked = false; !blocked; Hands().AwaitOutcome()) {
        ASSERT_TRUE(Hands().AwaitDelivery());
        blocked = Connects({.angle = 355});
        if (blocked) EXPECT_EQ(Side().GetCurrentBallPath()->ballPathType, BallpathType::Dot);
    }
}

TEST_F(StrokePlayTest, ABallThatFindsTheBodyOutOfTheBatsReachIsABodyHitEvenInMidStroke) {
    TakeGuard(false, "medfast");
    ASSERT_TRUE(Hands().AwaitDelivery());
    Hands().Play({.angle = 180});
    ASSERT_TRUE(RunUntil([] { return Striker().GetSelectedShot().meeting.has_value(); }, 1));
    // The swing has just begun, so the ball is still some yards from the bat.
    Striker()
        .node->FindDescendant("ChestHit")
        ->SetPosition(Director().ball->Position() + kForward * 3.0f);
    ASSERT_TRUE(RunUntil([] { return Side().ballFaced; }, 1));
    EXPECT_EQ(Director().CurrentState(), BallState::LBW_BodyHit);
    Hands().AwaitOutcome();
    EXPECT_EQ(Scores().RunsTaken(), 0);
}

TEST_F(StrokePlayTest, TheRightStickPlaysToItsOwnSideOfTheScreen) {
    TakeGuard(false, "medfast");
    ASSERT_TRUE(Hands().AwaitDelivery());
    World::Get<input::InputSystem>().TiltStick(input::Stick::Right, {1, 0});
    ASSERT_TRUE(RunUntil([] { return Striker().HasPlayed(); }, 1));
    EXPECT_NEAR(Striker().GetSelectedShot().shotAngle, 270, 0.1f);
}

TEST_F(StrokePlayTest, FoursStopAtThePotsCapAndCatchesFindAFielderOrFallSafe) {
    TakeGuard(false, "fast");
    DataBankManager& store = *DataBankManager::Instance();
    store.ChangeUser([](ORVA_UserData& user) { user.nonVrdStats.totalMatches = 10; });
    const auto alwaysDraw = [&](int run) {
        Tournament pot = store.Pot();
        PlayerOutputMatrix& model = pot.pot_output_matrix_data;
        model.strokeOutputData = model.loftOutputData =
            std::vector<OutputValueMatrix>(3, {0, {{run, 100}}});
        model.four = {2, 2, 2, 2};
        model.fast.four = {9, 9, 9, 9};
        store.EncryptSessionTournamentData(pot);
    };
    const auto play = [&](int balls, bool loft) {
        std::map<BallpathType, int> types;
        for (int ball = 0; ball < balls && Hands().AwaitDelivery(); ++ball) {
            if (Connects({Hands().Sensible().angle, loft}))
                ++types[Side().GetCurrentBallPath()->ballPathType];
            Hands().AwaitOutcome();
        }
        return types;
    };

    alwaysDraw(4);
    EXPECT_EQ(play(14, false)[BallpathType::Four], 2);

    alwaysDraw(-1);
    const int wicketsBefore = Scores().VEKWicket();
    auto lofts = play(14, true);
    const int catches = lofts[BallpathType::FielderCatch] + lofts[BallpathType::BowlerCatch];
    EXPECT_GT(catches, 7);
    EXPECT_EQ(catches + lofts[BallpathType::Single], 14);
    EXPECT_EQ(Scores().VEKWicket() - wicketsBefore, catches);
}

TEST_F(StrokePlayTest, KeysShuffleAimAndPlayButNotADisabledLoft) {
    TakeGuard(false, "medfast");
    ASSERT_TRUE(RunUntil([] { return Side().batsmanReady; }, 90));
    Drive("key down D\nwait 0.3\nkey up D\nkey down RightArrow");
    ASSERT_TRUE(Hands().AwaitDelivery());
    EXPECT_LT(Striker().node->Position().x, -2) << "to the right of the screen";

    Side().battingJoystickController->Btn_Loft->SetInteractable(false);
    Drive("key press Return");
    EXPECT_FALSE(Striker().HasPlayed());
    Drive("key press RightShift");
    EXPECT_NEAR(Striker().GetSelectedShot().shotAngle, 270, 0.1f);
    EXPECT_FALSE(Side().IsLoftDrive(Striker().GetSelectedShot().playType));

    Hands().AwaitOutcome();
    ASSERT_TRUE(Hands().AwaitDelivery());
    EXPECT_TRUE(Shows("Enter"));
    Drive("key press PadB");
    EXPECT_TRUE(Side().IsLoftDrive(Striker().GetSelectedShot().playType));
    EXPECT_TRUE(Shows("L stick"));
}

TEST_F(StrokePlayTest, SpecialShotsMeetTheBallAndAreUsedUp) {
    TakeGuard(true, "medfast");
    std::set<std::string> played;
    while (played.size() < 8) {
        ASSERT_TRUE(Hands().AwaitDelivery());
        DataBankManager::Names& owned = DataBankManager::Instance()->BattingAnimationsNFT_IDS;
        for (DropShotsProperty& shot : Side().dropShotProperty) {
            shot.overCount = played.contains(shot.Shotname) ? 0 : 1;
            owned.push_back(shot.Shotname.substr(0, shot.Shotname.find('_')));
        }
        const bool connected = Connects({.angle = chance.Range(0.0f, 360.0f), .loft = true});
        SCOPED_TRACE(Describe());
        if (Striker().isSpecialShot) {
            ASSERT_TRUE(connected);
            ExpectBatOnBall(2.5f);
            EXPECT_TRUE(played.insert(Side().currentlyUsedShot.Shotname).second);
            EXPECT_EQ(Side().currentlyUsedShot.overCount, 0);
            RunFor(1);
            EXPECT_TRUE(Shows(Side().currentlyUsedShot.NftShotName));
        }
        Hands().AwaitOutcome();
        EXPECT_TRUE(RunUntil([] { return !Shows("Special shot"); }, 1));
    }
}

TEST_F(StrokePlayTest, AShotCardIsPlayedOnceAnOverByAWomanWhoBatsLeftHanded) {
    SignUp();
    Drive("account team BA-RK-7 BW-RK-6\nrestart\nwait scene MainScene_NFTMode");
    drive::EnterBotMatch(Game(), "Daily Dash", 20);
    ASSERT_TRUE(Hands().AwaitDelivery());
    EXPECT_TRUE(Striker().isLeftHand);
    EXPECT_TRUE(Outfit(Striker().goBatsman).IsWoman());

    const auto card = FindBy(Side().dropShotProperty, &DropShotsProperty::overCount, 1);
    ASSERT_TRUE(card);
    const float angle = MirroredFor(true, static_cast<float>(card->minAngle + card->maxAngle) / 2);
    std::array<int, 4> byOver{};
    for (int ball = 0; ball < 24; ++ball) {
        ASSERT_TRUE(Hands().AwaitDelivery());
        Hands().Play({.angle = angle, .loft = true});
        byOver.at(ball / 6) += Striker().GetSelectedShot().animation == card->Shotname ? 1 : 0;
        Hands().AwaitOutcome();
    }
    EXPECT_EQ(std::ranges::max(byOver), 1);
}

TEST_F(StrokePlayTest, TheComputerCanBatToo) {
    TakeGuard(false, "medfast");
    Side().SetControlType(ControlType::Auto);
    Side().aiBattingController->ChooseTeam(TeamRole::Bowling);
    Side().aiBattingController->BatsmenSelected(Striker().aiBatsman, Striker().aiBatsman);
    int hits = 0;
    for (int ball = 0; ball < 12; ++ball) {
        ASSERT_TRUE(Hands().AwaitDelivery());
        hits += Connects({}) ? 1 : 0;
        Hands().AwaitOutcome();
    }
    EXPECT_GE(hits, 4);
}

}  // namespace
}  // namespace game
