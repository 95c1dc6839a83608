/*
 * Fills one coin pack's widgets in a single call and keeps its position, coins and price in fields
 * as well.
 */
#include "game/legacy/store/single_coin_pack_store_manager.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/legacy/store/store_pictures.h"

namespace game {

REGISTER(SingleCoinPackStoreManager);

void SingleCoinPackStoreManager::SetUp(Asset<Sprite> mainSprite, std::string title, int amt,
                                       int cashAmt, int index, int percentageval,
                                       bool /*isBestPack*/) {
    myIndex = index;
    ShowAtOwnSize(mainImage, std::move(mainSprite));
    titleText->SetText(std::move(title));
    amtText->SetText(fmt::format("+{}", amt));
    cashAmtText->SetText(std::to_string(cashAmt));
    coinsAmtCredited = amt;
    cashAmtReqd = cashAmt;
    obj_Extra->SetActive(false);
    obj_BestPack->SetActive(percentageval != 0);
    // A bonus of 20 reads "+ 20%"; with 0 the label keeps its earlier text while the badge is off.
    if (percentageval != 0) txt_extraVal->SetText(fmt::format("+ {}%", percentageval));
}

}  // namespace game
