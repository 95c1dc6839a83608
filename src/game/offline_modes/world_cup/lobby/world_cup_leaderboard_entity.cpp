/*
 * Fills one leaderboard row from a player's record, overwriting the texts, the picture and the
 * highlight before it shows the row, so a reused row keeps nothing of the last player.
 */
#include "game/offline_modes/world_cup/lobby/world_cup_leaderboard_entity.h"

#include "engine/core/text.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/session/records/leaderboard_replies.h"

namespace game {

REGISTER(WorldCupLeaderboardEntity);

void WorldCupLeaderboardEntity::Initialize(int rank, const LeaderboardPlayerInfo& player,
                                           bool highlighted) {
    highlight->SetActive(highlighted);
    rankText->SetText(std::to_string(rank));
    playerNameText->SetText(player.user_id.nickName);
    playerLbPtsText->SetText(std::to_string(player.qmCoins));
    coinsText->SetText("<sprite=3>" + player.coins);
    // An avatar id that is no number falls back to picture 0.
    playerProfileImage->SetSprite(PlayerInfoAccessTable::Avatar(
        text::ToInt(player.user_id.selectedAvatarProfilePic).value_or(0)));
    SetActive(true);
}

}  // namespace game
