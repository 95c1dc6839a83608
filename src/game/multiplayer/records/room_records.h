#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

struct ORVA_RoomInfo {
    std::string _id, roomName;
    int entryFee = 0, winAmount = 0, loseAmount = 0;
    std::string kitbagId;
    int minLevel = 0;
    std::string timeLeft, roomImgSpriteName;
    int overs = 0;
    std::string onlinePlayerRandomValue, match_time, stadium;

    REFLECT(ORVA_RoomInfo, _id, roomName, entryFee, winAmount, loseAmount, kitbagId, minLevel,
            timeLeft, roomImgSpriteName, overs, onlinePlayerRandomValue, match_time, stadium);
};

struct ORVA_RoomsData {
    std::vector<ORVA_RoomInfo> roomInfos;

    REFLECT(ORVA_RoomsData, roomInfos);
};

/// A room as it is authored in content.
struct RoomCreator {
    std::string roomName;
    int entryFee = 0, winAmount = 0;
    std::string kitBagId;
    int unlockTrophies = 0, winTrophyAmt = 0, loseTrophyAmt = 0, maxTrophyAmt = 0;
    std::string roomImgSpriteName;

    REFLECT(RoomCreator, roomName, entryFee, winAmount, kitBagId, unlockTrophies, winTrophyAmt,
            loseTrophyAmt, maxTrophyAmt, roomImgSpriteName);
};

/// What the host of a private 1-vs-1 room may choose.
struct PrivateOneVsOneProperties {
    int minAmount = 0, maxAmount = 0, minOver = 0, maxOver = 0;
    int privateIADAmount = 0;  ///< The step of the stake.

    REFLECT(PrivateOneVsOneProperties, minAmount, maxAmount, minOver, maxOver, privateIADAmount);
};

/// How far below and above the user's own figures an opponent may be.
struct MatchMakingControllerV1 {
    int MinPlayerStrength = 0;
    std::string MaxContinousWins;
    int AIConn = 0, AIWin = 0;
    std::string Stadium;
    int level_max = 0, level_min = 0, mmr_max = 0, mmr_min = 0, team_max = 0, team_min = 0;
    bool match_card_rank = false;  ///< Also match by bat power and card category.
    int bat_min_power = 0, bat_max_power = 0;

    REFLECT(MatchMakingControllerV1, MinPlayerStrength, MaxContinousWins, AIConn, AIWin, Stadium,
            level_max, level_min, mmr_max, mmr_min, team_max, team_min, match_card_rank,
            bat_min_power, bat_max_power);
};

}  // namespace game
