#pragma once

#include "drive/driver/bot_match.h"
#include "game/match/director/match_manager.h"
#include "support/game_test.h"

namespace game {

/// A match against a bot in the real scene. Left alone, it plays itself: the selection's countdown
/// picks the bowlers and the batsman leaves every ball.
class MatchTest : public GameTest {
protected:
    static constexpr std::string_view kStadium = "Marina Maidan", kTournament = "Daily Dash";

    /// Signs in and enters the match. `overs` replaces the pot's own unless it is 0.
    void EnterMatch(std::string_view potName = kStadium, int overs = 0) {
        potName == kStadium ? SignIn() : SignUp();
        drive::EnterBotMatch(Game(), potName, overs);
    }

    static MatchManager& Director() { return *MatchManager::Instance; }
    static ScoreController& Scores() { return *Director().scoreController; }

    /// Until the bowler starts his next run-up.
    [[nodiscard]] bool RunToRunUp() {
        return RunUntil(
            [] {
                return Director().hasMatchStarted && Director().CurrentState() == BallState::Ready;
            },
            kLongestWait);
    }
    /// Until the next ball has left his hand.
    [[nodiscard]] bool RunToDelivery() {
        return RunToRunUp() &&
               RunUntil([] { return Director().CurrentState() != BallState::Ready; });
    }
    /// Until the director has closed the ball in play.
    [[nodiscard]] bool RunToBallEnd() {
        return RunUntil(
            [before = Director().contentData] { return Director().contentData != before; });
    }

private:
    /// A ball, the bot's answer, the selection and the new bowler's introduction.
    static constexpr float kLongestWait = 90;
};

}  // namespace game
