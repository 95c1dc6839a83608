#include <fstream>

#include "engine/core/text.h"
#include "engine/ui/rect.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/offline_modes/tutorial/tutorial_arrow_handler.h"
#include "game/offline_modes/tutorial/tutorial_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Each case plays the tutorial's own flow up to one of the coach's lines.
class TutorialTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void PlayUpTo(std::string_view said) {
        SignIn(0);
        std::ifstream flow(TestsFolder() / "flows/tutorial.drive");
        for (std::string line; std::getline(flow, line);) {
            if (!line.starts_with("include")) Drive(line);
            if (line.starts_with("wait text") && text::Contains(line, said)) return;
        }
        FAIL() << "the flow never waits for " << said;
    }
    void ExpectAUsableHome() {
        DriveFile("steps/settle_home.drive");
        EXPECT_FALSE(TutorialManager::Instance->IsTutorialRunning());
        Drive("tap FreeSide/MyTeam\nwait control \"Play\"");
    }
};

TEST_P(TutorialTest, QuittingLeavesAUsableGame) {
    PlayUpTo(GetParam());
    Drive("restart\nwait scene MainScene_NFTMode 60");
    ExpectAUsableHome();
}

TEST_P(TutorialTest, SkippingEndsItAndRestoresTheClock) {
    PlayUpTo(GetParam());
    Drive("tap Tutorial/Skip\nwait 3");
    EXPECT_FALSE(TutorialManager::Instance->IsTutorialRunning());
    EXPECT_FALSE(IsSet(ConversionCheckPoint::IsTutorialEnabled));
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(FindNode("Tutorial/Pictures")->Children().empty());

    // Skipped is skipped: the coach does not come back at the next start, match or no match.
    Drive("restart\nwait scene MainScene_NFTMode 60\nwait 3");
    EXPECT_FALSE(IsSet(ConversionCheckPoint::IsTutorialEnabled));
    EXPECT_FALSE(TutorialManager::Instance->IsTutorialRunning());
}

INSTANTIATE_TEST_SUITE_P(AtEachCheckpoint, TutorialTest,
                         testing::Values("four slots", "Select the stadium", "direction wheel",
                                         "return to the home", "Press the kit bag",
                                         "skip the timer", "daily rewards"));

// Its bot is meant to lose, and does so whatever the newcomer makes, even below zero.
TEST_F(TutorialTest, TheGuidedMatchIsWonWithEveryBallLeftAndTheTutorialGoesOn) {
    PlayUpTo("The 2x button");
    Drive("tap Tutorial/Anywhere\nwait text \"return to the home\" 600\nwait 3");
    const MultiplayerGameManager& match = *MatchManager::Instance->mpGameManager;
    const int userRuns = MatchManager::Instance->scoreController->RunsTaken();
    EXPECT_LE(userRuns, 0);
    EXPECT_LT(match.opponentScoreVal, userRuns);
    EXPECT_TRUE(Shows("Victory"));
    // The coach stands clear of both scores, so that the newcomer sees what he won by.
    for (const char* coach : {"Tutorial/Coach/Figure", "Tutorial/Coach/Box"}) {
        const ui::Box covered = ui::Rect::Of(FindNode(coach))->ScreenBox();
        for (const char* score : {"You/Score", "They/Score"})
            EXPECT_FALSE(covered.Overlaps(ui::Rect::Of(FindNode(score))->ScreenBox()))
                << coach << " covers " << score;
    }
    Drive("tap Tutorial/Target\nwait text \"you receive a kit bag\" 60");
    EXPECT_TRUE(TutorialManager::Instance->IsTutorialRunning());
}

/// A target at twice its size, and the arrow beside it, on a canvas of screen pixels.
class ArrowTest : public GameTest {
protected:
    ArrowTest() {
        Drive("scene Kit/Widgets");  // In place of the start-up, which would replace the stage.
        Build(R"(<Node name="Stage"><Canvas/>
                   <Node name="Goal" size="200 100" scale="2"><Image/></Node>
                   <Node name="Pointer" size="50 60"><TutorialArrowHandler/></Node>
                 </Node>)");
        Step();
    }
    static Ref<TutorialArrowHandler> Arrow() {
        return FindNode("Stage/Pointer", Inactive::Include)->Get<TutorialArrowHandler>();
    }
    /// Where the arrow stands from the target's centre, in target sizes, and its turn.
    std::pair<Vec2, float> Stand(ArrowType type) {
        const Ref<Node> goal = FindNode("Stage/Goal");
        Arrow()->UpdateArrowPointer(type, goal);
        Game().Step(1);
        const ui::Box box = ui::Rect::Of(goal)->ScreenBox();
        const Ref<Node> arrow = Arrow()->node;
        return {(Vec2(arrow->Position()) - box.Center()) / box.Size(), arrow->LocalEulerAngles().z};
    }
};

TEST_F(ArrowTest, ItStandsEdgeToEdgeWithItsTargetAtTheTargetsScale) {
    const float scale = FindNode("Stage/Goal")->LocalScale().x;
    const Vec2 arrowInGoals = Vec2(50, 60) / Vec2(200, 100);
    // Bouncing away by up to 100 units of the arrow, at its scale, in target sizes.
    const Vec2 bounce = Vec2(100) / (Vec2(200, 100));
    const struct {
        ArrowType type;
        Vec2 side;
        float degrees;
    } cases[] = {{ArrowType::Left, {-1, 0}, 270},        {ArrowType::Top, {0, 1}, 180},
                 {ArrowType::Right, {1, 0}, 90},         {ArrowType::Bottom, {0, -1}, 0},
                 {ArrowType::TopLeft, {-1, 1}, 235},     {ArrowType::TopRight, {1, 1}, 135},
                 {ArrowType::BottomLeft, {-1, -1}, 305}, {ArrowType::BottomRight, {1, -1}, 45}};
    for (const auto& [type, side, degrees] : cases) {
        const auto [at, turn] = Stand(type);
        EXPECT_NEAR(turn, degrees, 0.01f);
        EXPECT_FLOAT_EQ(Arrow()->node->LocalScale().x, scale);
        for (int axis = 0; axis < 2; ++axis) {
            // How far out it stands on this axis: edge to edge, plus the bounce.
            const float out = at[axis] * side[axis], nearest = (1 + arrowInGoals[axis]) / 2;
            if (side[axis] == 0) {
                EXPECT_NEAR(at[axis], 0, 1e-3f) << int(type);
                continue;
            }
            EXPECT_GE(out, nearest - 1e-3f) << int(type);
            EXPECT_LE(out, nearest + bounce[axis] + 1e-3f) << int(type);
        }
    }
    Arrow()->UpdateArrowPointer(ArrowType::None, FindNode("Stage/Goal"));
    EXPECT_FALSE(Arrow()->node->ActiveSelf());
}

}  // namespace
}  // namespace game
