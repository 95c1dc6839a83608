#pragma once

#include <string_view>

#include "protocol/room_values.h"

/// The names under which matchmaking and the match share things.
namespace game::room_keys {

// Properties of the room.
inline constexpr auto kMasterId = "GAME_AUTH_MASTER_ID", kClientId = "GAME_AUTH_CLIENT_ID";
inline constexpr auto kGameId = "GAME_AUTH_GAME_ID", kGameKey = "GAME_AUTH_GAME_KEY";
inline constexpr auto kCanStart = "GAME_CAN_START";
inline constexpr auto kGameAuthError = "GameAuthError", kStartedWithAi = "GameStartedAi";
/// Also of a player.
inline constexpr auto kStadiumId = "FYRLIVE_STADIUM_ID";

// Properties of a player.
inline constexpr auto kUserId = "UserId", kUserName = "FYRLIVE_USERNAME";
inline constexpr auto kScore = "FYRLIVE_SCORE", kWicketsLost = "FYRLIVE_WICKETS_LOST";
inline constexpr auto kBallsComplete = "FYRLIVE_BALL_COMPLETE";
inline constexpr auto kInningsComplete = "FYRLIVE_IS_INNINGS_COMPLETE";
inline constexpr auto kForfeit = "FYRLIVE_IS_FORFEIT", kInGameScene = "FYRLIVE_IN_GAME_SCENE";

// Remote calls.
inline constexpr auto kShowEmoji = "ShowOpponentEmoji";
inline constexpr auto kShowSpecialShot = "ShowOpponentSpecialShot";
inline constexpr auto kRematch = "Rematch";
inline constexpr auto kShowResult = "ShowResult", kShowForfeitResult = "ShowForfeitResult";

/// The text form of a property of any type; empty if there is none.
std::string TextOf(const protocol::RoomProperties& properties, std::string_view key);

/// Sends the room's whole table with these changes. False outside a room.
bool Write(const protocol::RoomProperties& changes);

/// Leaves the game's key out.
void LogChanges(protocol::RoomProperties written);

}  // namespace game::room_keys

/// The stored settings that carry the two players from the matchmaking into the match.
namespace game::match_prefs {

inline constexpr auto kUserName = "S_CUR_USERNAME";
inline constexpr auto kOppoName = "MP_OPPO_NAME", kOppoFlag = "MP_OPPO_FLAG";
inline constexpr auto kOppoAvatar = "MP_OPPO_PROFILEPIC_ID";
/// When the game lost the focus; empty while it has it.
inline constexpr auto kMinimizedTime = "PREFS_MP_MINIMIZED_TIME";

}  // namespace game::match_prefs
