/*
 * Drives the cup's lobby through its own buttons and checks what the screen, the progress file and
 * the server's record of the user say afterwards. The fixture signs in and enters a new cup as
 * England, so each test starts with a match waiting behind the Play button. Matches are mostly won
 * by writing to the controller's card instead of being batted. Restart followed by Resume is how a
 * test learns what outlived the running game, from the file or from the server.
 */
#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/offline_modes/world_cup/lobby/lobby_rows.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/offline_modes/world_cup/world_cup_data.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/data_files.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::DataFiles;

constexpr std::string_view kFile = ServerManager::kWorldCupProgressFile;

class WorldCupLobbyTest : public GameTest {
protected:
    WorldCupLobbyTest() {
        // The folder has to be set before SignIn, so that the game keeps its files there from the
        // start. The member is already built, since members are constructed before this body runs.
        options.game.dataFolder = folder.path;
        SignIn();
        Drive(
            "scene WorldCup\nwait 2\ntap \"New tournament\"\ntap \"England\"\ntap \"Enter\"\nwait "
            "control \"Play\"");
    }
    // Quitting here ends the game while its folder still exists; the member is destroyed only
    // after this body.
    ~WorldCupLobbyTest() override { Quit(); }

    static TournamentController& Cup() { return *TournamentController::Instance; }
    static int MatchesLost() {
        return std::ranges::find(Cup().tournamentTable.tournamentStandings, "ENGLAND",
                                 &TournamentTable::TableRow::teamName)
            ->matchesLost;
    }
    // Ends on the main scene and not in the cup, so a test that wants the cup back calls Resume
    // next.
    void Restart() {
        Quit();
        Drive("wait scene MainScene_NFTMode 60\nwait 3");
    }
    void Resume() { Drive("scene WorldCup\nwait 2\ntap \"Continue\"\nwait 3"); }
    /// As the server has it: a new start fetches the user.
    int GemsAfterRestart() {
        Restart();
        return DataBankManager::Instance()->User().nonVrdWallet.gems;
    }
    /// As long as a match takes to play, or the server would take the cup for a script's.
    void WinCurrentMatch() {
        Time::SetUtc(Time::Utc().AddSeconds(kMatchSeconds));
        MatchScoreCard& card = *Cup().currentMatch;
        card.SetUserBattleGame("ENGLAND");
        // Nothing is added to the first innings, so six runs beat a total of zero.
        card.AddScoreForSecondInnings(6, false);
        card.UserGameOverCheckResult();
        Cup().UserMatchCompleted();
        // Booking the match also reports it, and the game needs time to run before the answer
        // arrives.
        RunFor(2);
    }

    static constexpr double kMatchSeconds = 90;

    TemporaryFolder folder;
};

// Every man of the squad has a face of his own on his card, and plays in the looks of it.
TEST_F(WorldCupLobbyTest, EachPlayerOfTheSquadHasAPortraitOfHisOwn) {
    Drive("tap \"Squad\"\nwait 1");
    const Ref<Node> squad = FindNode("Squad");
    ASSERT_TRUE(squad && squad->ActiveInHierarchy());
    std::set<std::string> portraits;
    int cards = 0;
    for (const Ref<ui::Image>& image : squad->GetAllInChildren<ui::Image>()) {
        // A card may hold other images too, and only the node's name tells the portrait from them.
        if (image->node->name != "Portrait") continue;
        ++cards;
        const Asset<Sprite>& picture = image->GetSprite();
        ASSERT_TRUE(picture) << "a card without a picture";
        portraits.insert(picture.Name());
    }
    // The cards are counted apart from the set, which drops duplicates: eight cards sharing one
    // picture would leave a set of one.
    EXPECT_EQ(cards, 8);
    EXPECT_EQ(portraits.size(), 8u) << fmt::format("{}", fmt::join(portraits, ", "));
    // The squad screen shows one side, so the looks of the players of all the other sides are
    // checked in the data.
    for (const CricketTeam& side : WorldCupData::Get().tournamentTeams) {
        for (const auto* group : {&side.Batsmen, &side.Bowlers}) {
            for (const CricketPlayer& player : *group)
                EXPECT_TRUE(DataBankManager::Instance()->GetPlayerCustomizationData(player.cardId))
                    << player.name << " has no looks of his own";
        }
    }
}

TEST_F(WorldCupLobbyTest, AFixtureRowNamesBothSidesAndThenItsWinner) {
    const auto rows = [] {
        std::vector<std::array<std::string, 3>> texts;
        for (const auto& row :
             FindAllByType<TournamentFixturePrefabController>(Inactive::Include)) {
            // Rows on a hidden panel are included, so the fixtures can be read without opening
            // their screen.
            const auto label = [&](std::string_view path) {
                return row->node->Find(path)->Get<ui::Label>()->Text();
            };
            texts.push_back({label("One/Name"), label("Two/Name"), label("Winner")});
        }
        return texts;
    };
    const auto englandWon = [&] {
        return std::ranges::count(rows(), "ENGLAND", [](const auto& row) { return row[2]; });
    };
    ASSERT_FALSE(rows().empty());
    for (const auto& [one, two, winner] : rows()) {
        EXPECT_FALSE(one.empty());
        EXPECT_FALSE(two.empty());
        EXPECT_TRUE(winner.empty() || winner == one || winner == two) << winner;
    }
    const auto before = englandWon();
    WinCurrentMatch();
    // The rows are read from their labels, so they must be told to refresh before the new winner
    // can be counted.
    TournamentController::onReadyForNextMatch.Raise();
    RunFor(1);
    EXPECT_EQ(englandWon(), before + 1);
}

TEST_F(WorldCupLobbyTest, WinningTheFinalPaysThePrizeOnce) {
    const int gems = DataBankManager::Instance()->User().nonVrdWallet.gems;
    const int prize = Cup().worldCupDifficultyDetails->firstPrice;
    for (int match = 0; match < 11; ++match) WinCurrentMatch();
    TournamentController::onReadyForNextMatch.Raise();
    Drive("wait text \"WINNER : ENGLAND\"");
    // The file goes once the prize is settled; while it exists, resuming could report the cup
    // again.
    EXPECT_FALSE(DataFiles::Exists(kFile));

    // A new cup first reports the last one again.
    Drive(
        "tap \"End tournament\"\nwait 2\ntap \"Leaderboard\"\nwait text \"ENDS IN\"\ntap "
        "Leaderboard/Header/Back");
    Drive("tap \"New tournament\"\nwait control \"Enter\"");
    // Read from the server after a restart, the sum shows one prize, although the same cup was
    // reported twice.
    EXPECT_EQ(GemsAfterRestart(), gems + prize);
}

TEST_F(WorldCupLobbyTest, AWinThatTheServerDidNotHearIsPaidOnResuming) {
    const int gems = DataBankManager::Instance()->User().nonVrdWallet.gems;
    const int prize = Cup().worldCupDifficultyDetails->firstPrice;
    for (int match = 0; match < 10; ++match) WinCurrentMatch();
    // With an id that the server does not know, the report of the final fails and the won cup
    // stays in the file. The real id is kept to be put back into that file below, as if only the
    // connection had failed.
    const std::string id = std::exchange(Cup().tournamentId, "unreachable");
    WinCurrentMatch();
    DataFiles::Write(kFile, text::Replace(DataFiles::Read(kFile).value(), "unreachable", id));

    // Restarting alone pays nothing; the prize comes when the cup is resumed and reported again.
    EXPECT_EQ(GemsAfterRestart(), gems);
    Resume();
    EXPECT_TRUE(Shows("WINNER : ENGLAND"));
    EXPECT_FALSE(DataFiles::Exists(kFile));
    EXPECT_EQ(GemsAfterRestart(), gems + prize);
}

TEST_F(WorldCupLobbyTest, ARunResumesFromItsFileOrElseFromTheServer) {
    Drive("tap \"Simulate\"\ntap \"YES\"\nwait text \" WON\"\nwait 3");
    const int gems = DataBankManager::Instance()->User().nonVrdWallet.gems;
    const std::string saved = Cup().GetSaveDataText();
    EXPECT_EQ(GemsAfterRestart(), gems);
    Resume();
    EXPECT_EQ(Cup().GetSaveDataText(), saved);

    // Without the file only the server's copy is left, and it must give the same text to the
    // letter.
    DataFiles::Remove(kFile);
    Restart();
    Resume();
    EXPECT_EQ(Cup().GetSaveDataText(), saved);
    EXPECT_TRUE(Shows("GROUP STAGE"));
}

TEST_F(WorldCupLobbyTest, AMatchThatWasLeftIsLost) {
    Drive("tap \"Play\"\nwait scene SceneLoadingMatch");
    Restart();
    Resume();
    EXPECT_EQ(MatchesLost(), 1);
    // The abandoned match is booked as a loss, and the run has moved on to one that has not begun.
    EXPECT_EQ(Cup().currentMatch->matchStatus, MatchStatus::NotStarted);
}

TEST_F(WorldCupLobbyTest, ARefusedSaveStartsNothingAndLosesNothing) {
    // The server refuses to save a cup under an id that is not the user's, and Play must wait for
    // that save before it starts the match.
    Cup().tournamentId = "somebody-elses";
    Drive("tap \"Play\"\nwait text \"WARNING\"\ntap \"OK\"\nwait 1");
    EXPECT_EQ(Cup().currentMatch->firstInnings.GetCurrentBalls(), 0);
    Drive("tap Lobby/Header/Back\ntap \"Continue\"\nwait control \"Play\"");
    // Had the refused start been stored, continuing would count the match as left and therefore
    // lost.
    EXPECT_EQ(MatchesLost(), 0);
}

TEST_F(WorldCupLobbyTest, ALobbyLeftWhileTheMatchIsSavedStartsNothing) {
    // Both before the save is answered: another request's end can lift the busy sign in between.
    const Ref lobby = engine::FindNode("Screens");
    lobby->Send("StartGameClicked", {});
    lobby->Send("BackToMainPanel", {});
    // Long enough for the save to be answered after the lobby was left, which is when a match
    // could wrongly start.
    RunFor(3);
    EXPECT_EQ(engine::scenes::Current(), "WorldCup");
    Drive("tap \"Continue\"\nwait control \"Play\"");
    EXPECT_EQ(MatchesLost(), 0);
    EXPECT_EQ(Cup().currentMatch->firstInnings.GetCurrentBalls(), 0);
}

TEST_F(WorldCupLobbyTest, ADamagedFileResumesNothingButANewCupCanStart) {
    // The text breaks off after a key, so it cannot be parsed at all.
    DataFiles::Write(kFile, "{\"tournamentStatus\":");
    Restart();
    Resume();
    EXPECT_FALSE(Cup().currentMatch);
    // Unlike in the fixture, a dialog has to be confirmed with OK before the new cup can be
    // entered.
    Drive(
        "tap \"New tournament\"\ntap \"OK\"\nwait control \"Enter\"\ntap \"Enter\"\nwait control "
        "\"Play\"");
}

}  // namespace
}  // namespace game
