// Whole matches in the real scene, through the controls.

#include <cstdlib>
#include <numeric>

#include "drive/driver/batter.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/bot/ai_scoring.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

// A variable that is set wins over the fallback even when it holds 0, which for the soak test
// means no match at all.
int NumberFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? text::ToInt(value).value() : fallback;
}

// Takes what stands before the slash: "63/2" gives 63. Hidden panels are searched too, so the
// total can be read after the HUD is gone.
int TotalOnHud(const std::string& panel) {
    const Ref<Node> score = FindNode(panel + "/Score", Inactive::Include);
    return text::ToInt(text::Split(score->Get<ui::Label>()->PlainText(), "/")[0]).value();
}

class WholeMatchTest : public MatchTest {
protected:
    /// The runs of each ball, as the opponent and the server are told.
    static std::vector<int> History() {
        // The first field, up to the underscore, lists the runs with a slash after each: "4/0/-3/"
        // splits into 4, 0, -3 and an empty piece, which is skipped.
        std::vector<int> balls;
        for (const std::string& runs :
             text::Split(text::Split(Director().contentData, "_")[0], "/")) {
            if (!runs.empty()) balls.push_back(text::ToInt(runs).value());
        }
        return balls;
    }
    // Entries may be negative, so this is the net total, to be compared with RunsTaken.
    static int HistoryTotal() {
        const std::vector<int> balls = History();
        return std::accumulate(balls.begin(), balls.end(), 0);
    }

    /// Plays one ball, and checks that it was closed and booked once. False once the match is over.
    bool PlayCheckedBall(drive::Batter& batter, bool wild) {
        // Taken before the ball, so that the checks below can tell what this one ball changed.
        const int balls = Scores().BallsComplete(), wickets = Scores().VEKWicket();
        // Zero balls played means the match is over; leave before the checks, which expect one
        // more ball.
        if (batter.Bat(1, wild) == 0) return false;
        const std::vector<int> history = History();
        EXPECT_EQ(Scores().BallsComplete(), balls + 1);
        EXPECT_EQ(std::ssize(history), balls + 1);
        EXPECT_EQ(HistoryTotal(), Scores().RunsTaken());
        EXPECT_EQ(Director().mpGameManager->playerScoreVal, Scores().RunsTaken());
        EXPECT_LE(Scores().VEKWicket(), wickets + 1);
        // Results are filed under the ball's number counted from 1, hence balls + 1. Defended
        // results may repeat, but at most one result of another kind may stand beside them.
        const std::vector<BallResult>& results = Director().ballResults[balls + 1];
        EXPECT_LE(std::ssize(results) - std::ranges::count(results, BallResult::BatsmanDefended),
                  1);
        // A ball that took a wicket may cost runs or leave the score as it was, but never add to
        // it.
        if (Scores().VEKWicket() > wickets) EXPECT_LE(history.back(), 0);
        // Ends the caller's loop at the first failed check, so that one fault is not reported
        // again on each later ball.
        return !HasFailure();
    }

    /// All that a replay of the match must repeat.
    std::string PlayAndDescribe(drive::SteppedGame::Drawing drawing, int balls) {
        // The options are set before EnterMatch starts the game. Apart from the drawing they are
        // the same in each run.
        options.drawing = drawing;
        options.size = {320, 180};
        options.framesPerSecond = 20;
        EnterMatch();
        // The batter draws from a generator of its own with a fixed seed, so its input is the same
        // in both runs.
        RandomGenerator chance(5);
        drive::Batter batter(Game(), chance);
        std::string story;
        for (int ball = 0; ball < balls; ++ball) {
            batter.Bat(1, false);
            const Vec3 rest = Director().ball->Position();
            story += fmt::format("frame {}: {} against {}, ball at {} {}\n", Time::Frame(),
                                 Director().contentData, Director().mpGameManager->opponentScoreVal,
                                 rest.x, rest.z);
        }
        // The game's next random number shows whether both runs drew equally often, even where the
        // balls look the same.
        story += std::to_string(Random().Next());
        // Ends this game, so that the next call enters a match from a fresh start.
        Quit();
        return story;
    }
};

TEST_F(WholeMatchTest, TheScoreIsTheSameOnTheHudInTheUploadAndOnTheServer) {
    DriveFile("bot_match.drive");
    const int runs = Scores().RunsTaken();
    ASSERT_GT(runs, 0);
    EXPECT_EQ(TotalOnHud("PlayerPanel"), runs);
    EXPECT_EQ(HistoryTotal(), runs);

    const DataBankManager& store = *DataBankManager::Instance();
    ASSERT_TRUE(store.Get_GameResult());
    EXPECT_EQ(store.Get_GameResult()->userScoreData.score, runs);
    // Winning takes more runs than the opponent; level totals must not be stored as a win.
    EXPECT_EQ(store.Get_GameResult()->userScoreData.win_status, runs > TotalOnHud("OpponentPanel"));

    const Pending<APIResponse> history;
    ServerManager::Instance->GetMatchHistory(history, store.Pot()._id);
    // The answer arrives while frames run, so the game is kept going until it is there.
    ASSERT_TRUE(RunUntil([&] { return history.IsReady(); }));
    // The comma after the number is part of the search: without it a score of 12 would also be
    // found in 120.
    EXPECT_TRUE(
        text::Contains(history.await_resume().ResponseData, fmt::format(R"("score":{},)", runs)))
        << history.await_resume().ResponseData;
}

TEST_F(WholeMatchTest, LevelTotalsAddAnOverAndTheMatchEndsAfterIt) {
    EnterMatch(kStadium, 1);
    const Ref<AiScoring> bot = Director().mpGameManager->aiScoring;
    // Runs at each ball reset. After 6 balls the bot is set level, which calls for another over;
    // after 12 it is set one run ahead, so that the match can end.
    const auto levelling = MatchManager::OnBallReset.Add([&] {
        if (Scores().BallsComplete() == 6) bot->totalScore = Scores().RunsTaken();
        if (Scores().BallsComplete() == 12) bot->totalScore = Scores().RunsTaken() + 1;
    });
    RandomGenerator chance(1);
    drive::Batter batter(Game(), chance);
    // The seventh ball can only be played if the extra over was granted.
    EXPECT_EQ(batter.Bat(7, false), 7);
    EXPECT_FALSE(Shows("FETCHING"));
    // Up to 20 balls are asked for, but only 12 - 7 = 5 are left before the match ends.
    EXPECT_EQ(batter.Bat(20, false), 5);
    // The listener refers to locals of this test, so it must be gone before they are.
    MatchManager::OnBallReset.Remove(levelling);
    EXPECT_TRUE(RunUntil([] { return Director().mpGameManager->isResultShown; }));
}

TEST_F(WholeMatchTest, TheSameSeedAndInputGiveTheSameMatchWithAndWithoutDrawing) {
    const int balls = NumberFromEnvironment("ORVANTA_REPLAY_BALLS", 3);
    // Both runs are whole games one after the other, and their stories are compared as text, frame
    // numbers included.
    const std::string undrawn = PlayAndDescribe(drive::SteppedGame::Drawing::Never, balls);
    EXPECT_EQ(PlayAndDescribe(drive::SteppedGame::Drawing::EveryFrame, balls), undrawn);
}

TEST_F(WholeMatchTest, SoakWithRandomInput) {
    constexpr std::array kPots{kStadium, kTournament};
    constexpr std::array kFrameRates{20.0f, 70.0f, 33.0f};
    // A budget for all matches together. It is looked at between matches only, so the last match
    // is played out even when the budget runs below zero.
    int balls = NumberFromEnvironment("ORVANTA_SOAK_BALLS", 48);
    for (int seed = NumberFromEnvironment("ORVANTA_SOAK_SEED", 1); balls > 0 && !HasFailure();
         ++seed) {
        // Names the seed in each failure; ORVANTA_SOAK_SEED then starts again from that match.
        SCOPED_TRACE(fmt::format("seed {}", seed));
        options.game.seed = seed;
        // Three rates and two pots step with the seed, so six seeds in a row cover every pairing.
        // Seed 1 plays at 70 frames in the tournament pot.
        options.framesPerSecond = kFrameRates[seed % kFrameRates.size()];
        EnterMatch(kPots[seed % kPots.size()]);
        RandomGenerator chance(seed);
        drive::Batter batter(Game(), chance);
        while (PlayCheckedBall(batter, chance.Range(0, 2) == 0)) --balls;
        EXPECT_TRUE(
            RunUntil([] { return DataBankManager::Instance()->Get_GameResult() != nullptr; }));
        fmt::print("seed {}: {} against {}\n", seed, Director().contentData,
                   Director().mpGameManager->opponentScoreVal);
        Quit();
    }
}

}  // namespace
}  // namespace game
