/*
 * Turns the score texts of both sides and the stats of the match into one upload and sends it to
 * the server. ReadInnings takes a text apart and AddBalls groups the balls into overs, counts the
 * dots and sets the wicket score, while the other run counts come from the game's stats. All
 * reading is done before the send, so a text that cannot be read means nothing is uploaded and the
 * callback gets an empty result.
 */
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr size_t kBallsInOver = 6;
constexpr int kWicketScoreWithoutBatCard = -5;

/// What is read of a score text, "<runs>/<runs>/..._<total>/<wickets>_...".
struct Innings {
    // One text per ball, in the order bowled. The run total in the score text is not kept.
    std::vector<std::string> history;
    int wickets = 0;
};

Innings ReadInnings(std::string_view scoreText) {
    if (scoreText.empty()) {
        log::Error("Player score data not available");
        // An empty text is replaced by one that parses, standing for a single ball of "0" and no
        // wickets.
        scoreText = "0_0/0";
    }
    const std::vector<std::string> parts = text::Split(scoreText, "_");
    // "1/0/4_5/0" gives the balls 1, 0 and 4 and no wickets. A text without "_" has no second part
    // and ends in the exception below; parts after the second are ignored.
    const std::vector<std::string> total = text::Split(parts.size() > 1 ? parts[1] : "", "/");
    if (total.size() < 2) throw std::runtime_error("a score has no total and wickets");
    // Wickets that are not a number count as 0 rather than failing the upload.
    return {text::Split(parts[0], "/"), text::ToInt(total[1]).value_or(0)};
}

/// Cuts or pads the history to that many whole overs.
std::vector<ScoreUpload::Over> InOvers(const std::vector<std::string>& history, size_t count) {
    std::vector<ScoreUpload::Over> overs(count, ScoreUpload::Over(kBallsInOver));
    // With 8 balls and 2 overs, the eighth has index 7 and lands in over 1, ball 1, and the last
    // four places stay empty. Balls beyond the given overs are left out.
    for (size_t ball = 0; ball < std::min(history.size(), count * kBallsInOver); ++ball) {
        overs[ball / kBallsInOver][ball % kBallsInOver] = history[ball];
    }
    return overs;
}

void AddBalls(ScoreUpload& upload, const Innings& user, const Innings& opponent,
              const BatCardData& bat) {
    // Rounds up, so 6 balls make one over and 7 make two.
    const size_t overs = (user.history.size() + kBallsInOver - 1) / kBallsInOver;
    upload.overwise_batting_history = InOvers(user.history, overs);
    // Uses the user's number of overs so that both histories have the same length. If the user
    // faced 6 balls and the opponent 9, the opponent's last three are left out.
    upload.overwise_bowling_history = InOvers(opponent.history, overs);
    upload.runs = user.history;
    upload.counts.dot = static_cast<int>(std::ranges::count(user.history, "0"));

    const bool hasBatCard = !bat.orva_id.empty() && bat.cardProperties;
    // A bat counts only with both an id and its properties; otherwise a wicket scores -5.
    upload.wicket_score = hasBatCard ? bat.cardProperties->outValue : kWicketScoreWithoutBatCard;
    // A dismissal that costs nothing stands as "0" in the history, but is no dot ball.
    if (upload.wicket_score == 0) upload.counts.dot -= user.wickets;
}

}  // namespace

void DataBankManager::UpdateTournamentScore(
    std::string_view playerScoreData, std::string_view opponentScoreData, const MatchFacts& match,
    std::function<void(const std::optional<GameResult>&)> callback, std::function<void()> unread) {
    ScoreUpload upload{
        .pot_id = Pot()._id,
        .match = match,
        .counts = {.six = GetCurrentGameStatsValue(StatsKey::Sixer),
                   .four = GetCurrentGameStatsValue(StatsKey::Boundary),
                   .three = GetCurrentGameStatsValue(StatsKey::ThreeRuns),
                   .two = GetCurrentGameStatsValue(StatsKey::TwoRuns),
                   .one = GetCurrentGameStatsValue(StatsKey::OneRun)},
    };
    try {
        // Thrown inside the try so that a missing tournament ends in the same way as an unreadable
        // score: logged, answered with an empty result, and not sent.
        if (!HasSessionTournament()) throw std::runtime_error("there is no tournament");
        AddBalls(upload, ReadInnings(playerScoreData), ReadInnings(opponentScoreData),
                 Get_TeamBat());
    } catch (const std::runtime_error& error) {
        log::Error("Error on calculating players runs: {}", error.what());
        // Only this callback hears of a failure before sending; unread is left for the server
        // call.
        if (callback) callback(std::nullopt);
        return;
    }
    log::Info(
        "^^^^ Update score in tournament >> sixers>{} :: fours>{}  :: threeRuns>{} :: twoRuns>{} "
        ":: "
        "oneRuns>{} ",
        upload.counts.six, upload.counts.four, upload.counts.three, upload.counts.two,
        upload.counts.one);
    log::Info(
        "^^^^ Update score in tournament >> wicket_taken>{} :: wicket_loose>{}  :: wicket_score>{} "
        ":: playerWon>{} ",
        match.totalWicketsTaken, match.playerLostWickets, upload.wicket_score, match.playerWon);
    // Set back before the send, so the count of calls starts afresh for this score.
    ServerManager::Instance->NoOfTimesUpdateScoreApiCalled = 0;
    ServerManager::Instance->UpdateScore(upload, std::move(callback), std::move(unread));
}

}  // namespace game
