#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/run_counts.h"

namespace game {

/// The opponent's part of the next score upload, made by the matchmaking.
struct UpdateScoreHelper {
    /// A bot; the caller then sets `bot_name`.
    UpdateScoreHelper() = default;

    explicit UpdateScoreHelper(std::string opponentId)
        : is_bot(false), opponent_id(std::move(opponentId)) {}

    bool is_bot = true;
    std::string bot_name;
    std::string opponent_id;
};

/// What an upload passes on from the match as it stands.
struct MatchFacts {
    bool isBot = false;
    std::string botName;
    std::string opponentId;
    bool playerWon = false;

    /// How the rain rule decided the result; 0 if it did not.
    int dl_method = 0;
    bool hasMatchStarted = false;

    /// 1 if the upload follows a lost connection.
    int isAbandoned = 0;

    int powerUpUsed = 0;
    std::vector<int> sixDistanceList;

    /// The balls completed at each use of the double-runs power-up.
    std::vector<int> twoXList;

    /// Each is "<ball index>-<name>".
    std::vector<std::string> specialShotList;
    std::vector<std::string> fieldingNftList;

    int playerLostWickets = 0;
    int totalWicketsTaken = 0;
};

/// Everything that ServerManager::UpdateScore sends.
struct ScoreUpload {
    /// The runs of six balls; none for a ball that was not bowled.
    using Over = std::vector<std::optional<std::string>>;

    std::string pot_id;
    MatchFacts match;
    protocol::RunCounts counts;

    /// What a dismissal adds to the total; 0 or less.
    int wicket_score = 0;

    std::vector<Over> overwise_batting_history;
    std::vector<Over> overwise_bowling_history;
    std::vector<std::string> runs;
};

}  // namespace game
