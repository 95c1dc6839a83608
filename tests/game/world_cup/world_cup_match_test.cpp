#include "engine/ui/label.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/session/store/data_bank_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class WorldCupMatchTest : public GameTest {
protected:
    explicit WorldCupMatchTest(std::string_view country = "England") {
        SignIn();
        Drive(fmt::format(
            "scene WorldCup\nwait 2\ntap \"New tournament\"\ntap \"{}\"\ntap \"Enter\"", country));
        DriveFile("steps/into_world_cup_match.drive");
    }

    static MatchScoreCard& Card() { return *MatchVault::Current().scoreCard; }
    static std::string TextAt(std::string_view path) {
        return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
    }
    static int Gems() { return DataBankManager::Instance()->User().nonVrdWallet.gems; }
    static void SetComputerTotal(int runs) {
        Card().firstInnings.TotalScore = runs;
        Card().FirstInningsCompleted();
    }
    /// Leaves every ball, and picks whoever is offered, until the condition holds.
    void LeaveUntil(const std::function<bool()>& condition) {
        for (int second = 0; second < 600 && !condition(); ++second)
            Drive("tap if CupPicker/Confirm\nwait 1");
        ASSERT_TRUE(condition());
    }
};

TEST_F(WorldCupMatchTest, ALostMatchCanBeRestartedForGemsAndThenWon) {
    LeaveUntil([] { return Shows("Lost The Match"); });
    const MatchInningsScoreCard& chase = Card().secondInnings;
    EXPECT_TRUE(chase.totalWickets == 3 || chase.GetCurrentBalls() == 18) << chase.GetTotalOvers();

    const int gems = Gems();
    Drive(
        "tap CupResult/Frame/Buttons/Restart\nwait scene SceneLoadingMatch\nwait control "
        "CupVenue/Play 60");
    EXPECT_EQ(Gems(), gems - TournamentController::Instance->worldCupDifficultyDetails->restartFee);
    EXPECT_EQ(chase.GetCurrentBalls(), 0);

    SetComputerTotal(3);
    Drive(
        "wait 1\ntap CupVenue/Play\nwait 2\ntap \"Start match\"\nbat all\nwait text \"Won The "
        "Match\"");
    EXPECT_FALSE(Shows("RESTART"));
    Drive("tap CupResult/Frame/Buttons/Continue\nwait control NextMatch/Play\nwait 2");
    EXPECT_EQ(Card().GetWinningTeamName(), "ENGLAND");

    // An online match afterwards leaves the cup alone.
    const std::string saved = TournamentController::Instance->GetSaveDataText();
    Drive(
        "tap Lobby/Header/Back\ntap Menu/Header/Back\nwait scene MainScene_NFTMode\nwait 3\nmatch "
        "\"Marina Maidan\"\nbat all random");
    EXPECT_EQ(TournamentController::Instance->GetSaveDataText(), saved);
}

TEST_F(WorldCupMatchTest, ATieGoesToASuperOverThatIsPlayedOut) {
    SetComputerTotal(0);
    LeaveUntil([] { return Card().isSuperOver; });
    EXPECT_EQ(Card().GetListOfBatsmanReadyToPlay().size(), 4u);
    Drive("bat all\nwait text \" The Match\"");
    EXPECT_EQ(Card().matchStatus, MatchStatus::Complete);
    EXPECT_LE(Card().secondInnings.GetCurrentBalls(), 6);
}

TEST_F(WorldCupMatchTest, TheSuperOverStripShowsItsHeaderInPlaceOfTheRate) {
    SetComputerTotal(0);
    LeaveUntil([] { return Card().isSuperOver; });
    const std::string rate = TextAt("Chase/Rate");
    Drive("bat 1");
    EXPECT_EQ(TextAt("Chase/SuperOver"), "SUPER OVER");
    EXPECT_EQ(TextAt("Chase/Rate"), rate);
}

class SouthAfricaMatchTest : public WorldCupMatchTest {
protected:
    SouthAfricaMatchTest() : WorldCupMatchTest("South Africa") {}
};

TEST_F(SouthAfricaMatchTest, TheChaseNamesTheSideInCapitalsWithoutSpaces) {
    EXPECT_THAT(TextAt("Chase/Needs"), testing::StartsWith("SOUTHAFRICA Needs "));
}

}  // namespace
}  // namespace game
