#pragma once

#include "ball_watch.h"
#include "engine/camera/camera.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/staging/staged_balls.h"
#include "game/session/store/data_bank_manager.h"
#include "support/match_test.h"
#include "support/on_air.h"

namespace game {

/// Plays single balls of a real stadium match, whose odds are rigged ball by ball.
class LiveBallTest : public MatchTest {
protected:
    struct Sides {
        std::string batsmanHand = "Right", bowlerArm = "Right", bowlingType = "fast";
    };
    struct Stroke {
        /// What the odds give: runs, or -1 for a catch.
        int outcome = 0;
        bool loft = false;
        float angle = 180;
        /// Where the ball is when the button is pressed.
        float pressAtZ = 0;
    };
    struct Ending {
        BallpathType path{};
        BallState state{};
        int runs = 0, wickets = 0;
        BallWatch watch;
    };

    static FieldingManager& Fielding() { return *FieldingManager::_instance; }
    static int OutValue() { return Fielding().battingJoystickPad->GetOutValue(); }

    static constexpr std::string_view kPractice = "Practice";
    /// Balls enough for any test here.
    static constexpr int kLongMatch = 50;

    /// `overs` replaces the pot's own unless it is 0, or the pot is the practice.
    void StartMatch(const Sides& sides, std::string_view pot = kStadium, int overs = kLongMatch) {
        SignIn();
        Drive("account coins 1000000");  // Enough to enter any stadium.
        DataBankManager& store = *DataBankManager::Instance();
        ORVA_ConfigData config = store.GetConfigData();
        for (PlayerCard& card : config.nonVrdPlayerCards) {
            card.battingstyle = sides.batsmanHand;
            card.bowlingstyle = sides.bowlerArm;
            card.bowlingtype = sides.bowlingType;
        }
        store.SetConfigData(config);
        if (pot == kPractice) {
            // The practice pot is not listed: the home's tile opens it, with its own overs.
            DriveFile("steps/settle_home.drive");
            Drive("tap \"Practice\"");
            ASSERT_TRUE(RunUntil([] { return MatchManager::Instance != nullptr; }, 60));
        } else {
            drive::EnterBotMatch(Game(), pot, overs);
        }
        // A newcomer is never caught, and gets boundaries for free.
        store.ChangeUser([](ORVA_UserData& user) { user.nonVrdStats.totalMatches = 10; });
        ASSERT_TRUE(RunUntil([] { return Director().bowlerSelector->node->ActiveSelf(); }));
    }

    /// Plays one ball at the named pitch target, or leaves it, and checks that it ends exactly
    /// once. `inFlight` runs as it leaves the hand.
    Ending Face(std::string_view target, std::optional<Stroke> stroke,
                const std::function<void()>& inFlight = {}) {
        using staging::BallsClosed;
        const int closedBefore = BallsClosed();
        const int runsBefore = Director().scoreController->RunsTaken(),
                  wicketsBefore = Director().scoreController->VEKWicket();
        staging::Aim(std::string(target));
        if (stroke) staging::RigOdds(stroke->outcome);
        Await([] { return Director().CurrentState() == BallState::Ready; }, "the run-up");
        Await([] { return Director().CurrentState() == BallState::BallDelivered; }, "the delivery");
        EXPECT_EQ(BallsClosed(), closedBefore) << "the last ball ended twice";
        const Bowler& bowler = *Director().bowlingController->bowler;
        EXPECT_GT(bowler.BallReleasePoint().y, 19.5f) << "the arm is not at its highest";
        if (inFlight) inFlight();

        Ending ending;
        if (stroke) Press(*stroke);
        Await([&] { return ending.watch.Look(), BallsClosed() > closedBefore; },
              "the end of the ball");
        ending.path = Fielding()._currBallPathType;
        ending.state = Director().CurrentState();

        Await([] { return !Director().ball->node->ActiveSelf(); }, "the ball is put away");
        EXPECT_EQ(BallsClosed(), closedBefore + 1);
        EXPECT_EQ(Director().scoreController->BallsComplete(), closedBefore + 1);
        ending.runs = Director().scoreController->RunsTaken() - runsBefore;
        ending.wickets = Director().scoreController->VEKWicket() - wicketsBefore;
        return ending;
    }

    /// The runs and the wicket must be those of what was seen, and nothing may have looked wrong.
    static void ExpectSound(const Ending& ending) {
        using enum BallpathType;
        const std::map<BallpathType, int> runs{{Dot, 0},
                                               {Single, 1},
                                               {Double, 2},
                                               {Triple, 3},
                                               {Four, 4},
                                               {Sixer, 6},
                                               {CatchDrop, Fielding().RunsAfterCatchDrop}};
        SCOPED_TRACE(enums::Name(ending.path));
        const bool caught = !runs.contains(ending.path);
        EXPECT_EQ(ending.runs, caught ? OutValue() : runs.at(ending.path));
        EXPECT_EQ(ending.wickets, caught ? 1 : 0);
        EXPECT_LT(ending.watch.jump.amount, 5) << ending.watch.jump.clip;
        EXPECT_LT(ending.watch.slide.amount, 5) << ending.watch.slide.clip;
    }

private:
    void Await(const std::function<bool()>& condition, std::string_view what) {
        const auto skipSelection = [&] {
            BowlerSelector& selector = *Director().bowlerSelector;
            if (selector.node->ActiveSelf() && !selector.IsInvoking()) selector.OnOK();
            return condition();
        };
        if (!RunUntil(skipSelection, 40))
            throw drive::Failure(fmt::format("stalled before {}", what));
    }

    void Press(const Stroke& stroke) {
        Await([&] { return Director().ball->Position().z >= stroke.pressAtZ; }, "the stroke");
        BattingJoystickPad& pad = *Fielding().battingJoystickPad;
        pad.shotType = stroke.loft ? ShotType::Loft : ShotType::Stroke;
        pad.currJoystickAngle = stroke.angle;
        Director().battingController->PlayShot(stroke.angle);
    }
};

}  // namespace game
