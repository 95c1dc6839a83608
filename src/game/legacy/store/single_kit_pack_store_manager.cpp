/*
 * Fills one kit bag offer through two overloads that share Present for the title, position, id and
 * offer widgets. The shorter overload looks the bag up in KitBagBank and lights a panel for each
 * grade it holds; the longer one asks DataBankManager, writes two grade counts and also shows the
 * prices. In both, the card counts are written only when a bag is found.
 */
#include "game/legacy/store/single_kit_pack_store_manager.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/kit_bags/kit_bag_bank.h"
#include "game/legacy/store/store_pictures.h"
#include "game/presentation/audio/menu_audio_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(SingleKitPackStoreManager);

// Both overloads look their bag up by myKitId once this returns, since their own kitId has been
// moved from by then.
void SingleKitPackStoreManager::Present(Asset<Sprite> mainSprite, std::string title, int index,
                                        std::string kitId) {
    myIndex = index;
    titleText->SetText(std::move(title));
    myKitId = std::move(kitId);
    obj_OfferValue->SetActive(false);
    obj_TimerValue->SetActive(false);
    objCashButton->SetActive(true);
    mainImage->SetSprite(std::move(mainSprite));
}

void SingleKitPackStoreManager::SetUp(Asset<Sprite> mainSprite, std::string title, int index,
                                      std::string kitId) {
    Present(std::move(mainSprite), std::move(title), index, std::move(kitId));
    const Ref<KitBagBank> bank = KitBagBank::Instance();
    const std::optional<KitBag> bag = bank ? bank->KitBagWithId(myKitId) : std::nullopt;
    // The panels go off before the check, so a missing bank or an unknown id leaves none of them
    // showing.
    for (const Ref<Node>& panel : cardGradePanels) panel->SetActive(false);
    if (!bag) return;
    // The shorter list bounds the loop, so grades without a panel are passed over. A split of 3,
    // 0, 1 lights the first and third panels with "x3" and "x1".
    for (size_t grade = 0; grade < std::min(bag->cardLevelSplit.size(), cardGradePanels.size());
         ++grade) {
        const int cards = bag->cardLevelSplit[grade].totalCards;
        if (cards <= 0) continue;
        cardGradePanels[grade]->SetActive(true);
        cardGradePanels[grade]->Children().at(0)->Get<ui::Label>()->SetText(
            fmt::format("x{}", cards));
    }
    totalCards->SetText(std::to_string(bag->totalCards));
}

void SingleKitPackStoreManager::SetUp(Asset<Sprite> mainSprite, std::string title, int index,
                                      std::string kitId, int orignalPrice, int finalePrice) {
    // The picture is left empty here because ShowAtOwnSize sets the real one next, together with
    // its scaling and size.
    Present({}, std::move(title), index, std::move(kitId));
    ShowAtOwnSize(mainImage, std::move(mainSprite));
    this->finalePrice = finalePrice;
    // Rows follow the index, so index 1 writes UK_Cash and UK_BaseCash. An index outside 0 to 2
    // leaves all six fields alone, but the price labels below are still written.
    int* const prices[][2] = {
        {&SK_Cash, &SK_BaseCash}, {&UK_Cash, &UK_BaseCash}, {&VK_Cash, &VK_BaseCash}};
    if (index >= 0 && index < std::ssize(prices)) {
        *prices[index][0] = finalePrice;
        *prices[index][1] = orignalPrice;
    }
    // An id that the configuration lacks shows its first kit bag.
    if (const auto bag = DataBankManager::Instance()->Get_Kitbag(myKitId)) {
        // A split too short for the grade counts as 0 instead of being read past its end.
        const auto split = [&](size_t grade) {
            return grade < bag->card_grade_split.size() ? bag->card_grade_split[grade] : 0;
        };
        txt_CommonCards->SetText(std::to_string(split(0)));
        txt_RareCards->SetText(std::to_string(split(1)));
        totalCards->SetText(std::to_string(bag->totalCards));
    }
    if (cashPriceText) cashPriceText->SetText(std::to_string(finalePrice));
    if (realMoneyPriceTextOldPrice)
        realMoneyPriceTextOldPrice->SetText(std::to_string(orignalPrice));
}

void SingleKitPackStoreManager::BuyPressed() {
    if (MenuAudioManager::Instance) MenuAudioManager::Instance->PlayButtonClickSound();
}

}  // namespace game
