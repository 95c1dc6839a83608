#include <fstream>

#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/tutorial/checkpoints.h"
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
    Drive("tap Tutorial/Target\nwait text \"you receive a kit bag\" 60");
    EXPECT_TRUE(TutorialManager::Instance->IsTutorialRunning());
}

}  // namespace
}  // namespace game
