#include "game/offline_modes/world_cup/wc_player_card.h"

#include "game/offline_modes/world_cup/cricket_team.h"

namespace game {

REGISTER(WcPlayerCard);

void WcPlayerCard::UpdatePlayerDetails(const CricketTeam& country, const CricketPlayer& player) {
    cardBg->SetSprite(country.cardBgSprite);
    // His own portrait, which the build draws from the looks that he plays in; his country's when
    // there is none.
    const Asset<Sprite> own = Asset<Sprite>::Find("UI/Cards/Players/Unlocked/" + player.cardId);
    playerImg->SetSprite(own ? own : country.playerImg);
    flag->SetSprite(country.FlagsImg);
    roleIcon->SetSprite(player.bowlingType.empty() ? batsmanIcon : bowlerIcon);
    playerName->SetText(player.name);
    playerangle->SetText(player.playerDominantHand);
    bowlingTYpe->SetText(player.bowlingType);
}

}  // namespace game
