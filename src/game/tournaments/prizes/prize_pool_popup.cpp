/*
 * Shows one pot's fee, the sum of its prizes and a row for each line that PrizeLines makes of its
 * ranges. The rows are copies of a sample, filled through Set_Status.
 */
#include "game/tournaments/prizes/prize_pool_popup.h"

#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/prizes/prize_lines.h"

namespace game {

REGISTER(PrizePoolLeaderboardEntity);
REGISTER(PrizePoolPopup);

void PrizePoolLeaderboardEntity::Set_Status(std::string rank, std::string price) {
    txt_Rank->SetText(std::move(rank));
    txt_Price->SetText(std::move(price));
}

void PrizePoolPopup::Setup_Popup(const Tournament& tournament) {
    SetActive(true);
    go_EntryButton->SetActive(!tournament.buyCouponPass);
    go_Register->SetActive(tournament.buyCouponPass);
    txt_TournamentTitle->SetText(tournament.name);
    txt_EntryFee->SetText(DollarText(tournament.paidAmount));
    // The points are added up before they become dollars, so a fraction is dropped once from the
    // sum and not from each range.
    txt_TotalWinnings->SetText(PrizeDollarText(PrizePoolTotal(tournament.pots_price_range)));
    LoadPotPicture(tournament.image, tournament._id, img_Logo, go_Loadingcircel);

    // The popup can be set up again for another pot, so the old rows must go first or the new ones
    // would join them.
    ClearRows(rt_ContantParent);
    for (const PrizeLine& line : PrizeLines(tournament.pots_price_range))
        Instantiate(sample_PrizepoolRank, rt_ContantParent)->Set_Status(line.rank, line.price);
}

void PrizePoolPopup::Onclick_Close() {
    ORVA_SoundManager::Play_PopupClose();
    SetActive(false);
}

}  // namespace game
