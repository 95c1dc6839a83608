/*
 * Holds the records for leaderboards, the names of pots and the user's own standing. REFLECT gives
 * each record's field names to generic code such as the JSON reader, so the names double as keys
 * in the data. A board is a list of LeaderboardPlayerInfo rows; the user's own statistics come as
 * TournamentUserInfo, which can turn itself into such a row.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "game/cards/records/save_card_data.h"
#include "game/prelude.h"
#include "protocol/run_counts.h"

namespace game {

struct PotDetails {
    std::string start_date_time;
    std::string end_date_time;
    std::string image;

    REFLECT(PotDetails, start_date_time, end_date_time, image);
};

/// The prize of the ranks `from` to `to`.
struct Prices {
    int from = 0;
    int to = 0;
    int coins = 0;

    REFLECT(Prices, from, to, coins);
};

struct LeaderBoardDetails {
    std::string start_date_time;
    std::string end_date_time;
    std::vector<Prices> prices;

    REFLECT(LeaderBoardDetails, start_date_time, end_date_time, prices);
};

struct LeaderBoardPlayerProfileInfo {
    std::string _id;
    std::string nickName;
    std::string flagId;
    std::string selectedAvatarProfilePic;
    int vrd_matches = 0;
    int vrd_wins = 0;
    std::vector<SaveCardData> vrd_myTeamData;
    int mmr_points = 0;
    int match_coins = 0;

    REFLECT(LeaderBoardPlayerProfileInfo, _id, nickName, flagId, selectedAvatarProfilePic,
            vrd_matches, vrd_wins, vrd_myTeamData, mmr_points, match_coins);
};

/// One row of a leaderboard.
struct LeaderboardPlayerInfo {
    std::string _id;
    int mmr_points = 0;
    // A whole profile record in spite of its name; the profile's own id is user_id._id, apart from
    // the row's _id.
    LeaderBoardPlayerProfileInfo user_id;
    // Text here but an int in TournamentUserInfo, hence the std::to_string calls in its
    // conversion.
    std::string points;
    std::string coins;
    int position = 0;
    int qmCoins = 0;
    int gems = 0;

    REFLECT(LeaderboardPlayerInfo, _id, mmr_points, user_id, points, coins, position, qmCoins,
            gems);
};

struct LeaderboardInfo {
    std::vector<LeaderboardPlayerInfo> top_10;
    PotDetails pots_details;
    LeaderBoardDetails leaderboard_details;
    bool is_won_leaderboard = false;
    bool digital_coin = false;

    REFLECT(LeaderboardInfo, top_10, pots_details, leaderboard_details, is_won_leaderboard,
            digital_coin);
};

struct LiveLeaderBoardData {
    std::vector<LeaderboardPlayerInfo> liveLeaderBoardPlayersList;

    REFLECT(LiveLeaderBoardData, liveLeaderBoardPlayersList);
};

struct TournamentUserInfo : protocol::RunCounts {
    std::string _id;
    LeaderBoardPlayerProfileInfo user_id;
    int score = 0;
    int mmr_points = 0;
    int match_coins = 0;
    int coins = 0;
    int points = 0;
    int totalMatchCount = 0;
    int totalWinCount = 0;
    int qmCoins = 0;
    int gems = 0;

    /// These statistics as a leaderboard row, without a position or a team.
    LeaderboardPlayerInfo LeaderBoardPlayerInfo() const {
        // Members not named here keep their defaults, so mmr_points, position, qmCoins and gems
        // are 0 in the row. With points 120 and coins 50 the row holds the texts "120" and "50".
        LeaderboardPlayerInfo row{._id = _id,
                                  .user_id = user_id,
                                  .points = std::to_string(points),
                                  .coins = std::to_string(coins)};
        // The row has its own copy of the profile, so emptying the team here leaves this object's
        // team as it was.
        row.user_id.vrd_myTeamData.clear();
        return row;
    }

    // Names the base too, so that the inherited ball counts are read along with the fields
    // declared here.
    REFLECT_DERIVED(TournamentUserInfo, protocol::RunCounts, _id, user_id, score, mmr_points,
                    match_coins, coins, points, totalMatchCount, totalWinCount, qmCoins, gems);
};

struct TournamentUserStats {
    // A whole record, not a number: the points themselves are userPoints.points.
    TournamentUserInfo userPoints;
    int userPosition = 0;

    REFLECT(TournamentUserStats, userPoints, userPosition);
};

// The first four fields of LeaderBoardPlayerProfileInfo under the same names, without match
// figures or a team.
struct UserId {
    std::string _id;
    std::string nickName;
    std::string flagId;
    std::string selectedAvatarProfilePic;

    REFLECT(UserId, _id, nickName, flagId, selectedAvatarProfilePic);
};

struct UserPointsNvrd {
    std::string _id;
    std::string nonVrdLeaderboardId;
    int qmCoins = 0;
    UserId user_id;
    int coins = 0;

    REFLECT(UserPointsNvrd, _id, nonVrdLeaderboardId, qmCoins, user_id, coins);
};

/// The user's place on the free side's leaderboard.
struct NvrdLeaderBoardUserData {
    UserPointsNvrd userPoints;
    int userPosition = 0;

    REFLECT(NvrdLeaderBoardUserData, userPoints, userPosition);
};

struct PotNamesForLeaderboard {
    std::string _id;
    std::string name;

    REFLECT(PotNamesForLeaderboard, _id, name);
};

struct PotsName {
    std::vector<PotNamesForLeaderboard> potNamesForLeaderboards;

    REFLECT(PotsName, potNamesForLeaderboards);
};

}  // namespace game
