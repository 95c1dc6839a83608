/*
 * Draws a coins or gems reward and credits it to the stored wallet in the same call, so each
 * reward must be shown only once.
 */
#include "game/cards/kit_bags/opening/shop_card_kit_pack.h"

#include <string>

#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(ShopCardKitPack);

void ShopCardKitPack::ShowKitPackCard(const ShopItemsResponse& item) {
    const std::string& kind = item.rewardId.name;
    const bool coins = kind == "Coins";
    if (!coins && kind != "Gems") return;
    itemIcon->SetSprite(coins ? coinIcon : gemIcon);
    rewardTxt->SetText(fmt::format("{} {}", item.rewardQuantity, kind));

    const Ref<DataBankManager> store = DataBankManager::Instance();
    const auto wallet = store->User().nonVrdWallet;
    // The store is given the new total: 120 coins and a reward of 50 pass 170.
    if (coins) return store->UpdateVekCoins(wallet.coins + item.rewardQuantity);
    store->UpdateGems(wallet.gems + item.rewardQuantity);
}

}  // namespace game
