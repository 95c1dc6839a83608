#pragma once

// The player's stored choice between the close "pro" views and the broadcast views.
namespace game {

inline constexpr auto PREFS_BATSMAN_CAM_ID = "PREFS_BATSMAN_CAM_ID";
inline constexpr auto PREFS_BOWLER_CAM_ID = "PREFS_BOWLER_CAM_ID";

/// True unless the player chose otherwise.
bool BatsWithProCamera();
/// False unless the player chose otherwise.
bool BowlsWithProCamera();

}  // namespace game
