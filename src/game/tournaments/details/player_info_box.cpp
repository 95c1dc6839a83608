/*
 * Fills one leaderboard row from a player's record, and keeps the rank so that its text can be
 * redrawn later without the record.
 */
#include "game/tournaments/details/player_info_box.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/leaderboards/leader_board_player_details.h"
#include "game/tournaments/lobby/pot_facts.h"

namespace game {

REGISTER(PlayerInfoBox);

void PlayerInfoBox::Enable(const LeaderboardPlayerInfo& row, int rank, bool highlight,
                           const Tournament& pot) {
    constexpr Color kPodiumColor{1, 0.92f, 0.016f, 1};
    _rank = rank;
    ShowRank(pot);
    // Rank 2 turns on the badge at index 1 and turns the others off, which matters when a row is
    // filled again.
    for (int i = 0; i < std::ssize(rankBadges); ++i) rankBadges[i]->SetActive(rank == i + 1);
    // The number of badges sets how many ranks get the podium colour.
    for (const auto& label : {_rankText, _playerNameText, _pointsText, _coinsText})
        label->SetColor(rank <= std::ssize(rankBadges) ? kPodiumColor : kWhite);

    _playerNameText->SetText(row.user_id.nickName);
    _pointsText->SetText(row.points);
    _coinsText->SetText(row.coins.empty() ? "0" : row.coins);
    _profileImage->SetSprite(BoardAvatar(row.user_id.selectedAvatarProfilePic));
    _highlightImage->SetActive(highlight);
    _coinImage->SetSprite(DataBankManager::Instance()->GetTournamentCoinSprite(pot.digital_coin));
    // Mega play pots show no coins, so icon and amount are hidden together.
    _coinImage->SetActive(!IsMegaPlay(pot));
    _coinsText->SetActive(!IsMegaPlay(pot));
}

// Can be called again after the pot's state changes. It needs Enable first, as _rank is 0 until
// then.
void PlayerInfoBox::ShowRank(const Tournament& pot) {
    _rankText->SetText(AwaitsResults(pot) ? "..." : std::to_string(_rank));
}

}  // namespace game
