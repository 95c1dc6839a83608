/*
 * Reads the stored camera ids for batting and bowling; any id other than 1, even an unknown one,
 * counts as not pro.
 */
#include "game/presentation/cameras/camera_style.h"

#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr int kProCamera = 1, kBroadcastCamera = 2;

}  // namespace

bool BatsWithProCamera() {
    return platform::Prefs::GetInt(PREFS_BATSMAN_CAM_ID, kProCamera) == kProCamera;
}

bool BowlsWithProCamera() {
    return platform::Prefs::GetInt(PREFS_BOWLER_CAM_ID, kBroadcastCamera) == kProCamera;
}

}  // namespace game
