/*
 * Shows a gift box, then draws and pays its prize. EnableGiftPanel resets the panel to the closed
 * box and starts a countdown, which Update runs until the close button appears; OpenRewardsSection
 * cancels that countdown and pays. CheckForButton is the switch between them: Update does nothing
 * while it is false.
 */
#include "game/legacy/spin_wheel/gift_handler.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(GiftHandler);

void GiftHandler::EnableGiftPanel(OptionalRef<TopbarManager> manager) {
    topbarManager = std::move(manager);
    obj_GiftSection->SetActive(true);
    obj_RewardsSection->SetActive(false);
    btn_CloseGift->SetActive(false);
    node->SetActive(true);
    CheckForButton = true;
    timerToEnableButton = kCloseDelay;
}

void GiftHandler::OpenRewardsSection() {
    SFXManager::Click();
    // The close button comes at once: its delay is only for the closed box.
    CheckForButton = false;
    btn_CloseGift->SetActive(true);
    obj_GiftSection->SetActive(false);
    obj_RewardsSection->SetActive(true);
    const int opened = Prefs::GetInt(kGiftsKey);
    // The first gift is tokens, and so is every fifth: with 4 opened before, this is the fifth,
    // and 4 + 1 divides by 5.
    const bool tokens = opened == 0 || (opened + 1) % 5 == 0;
    RandomGenerator& random = Random();
    int amount;
    if (tokens) {
        // A player with more than 5 tokens gets 1; with 5 or fewer, a roll above 25 gives 2.
        amount = MyXMLPrefs::GetPrefsTokens() > 5 ? 1 : (random.Range(0, 50) <= 25 ? 1 : 2);
    } else {
        amount =
            MyXMLPrefs::GetPrefsCoins() <= 20000 ? random.Range(200, 500) : random.Range(50, 300);
    }
    txt_Reward->SetText("+ " + std::to_string(amount));
    // With fewer than two pictures the image keeps the one it has.
    if (spr_Gifts.size() >= 2) img_Gift->SetSprite(spr_Gifts[tokens ? 1 : 0]);
    // Counted first, so that the prize saves the two together.
    Prefs::SetInt(kGiftsKey, opened + 1);
    if (tokens) {
        MyXMLPrefs::AddTokens(amount);
    } else {
        PreferenceUtility::AddCoins(amount);
    }
    if (topbarManager) topbarManager->UpdateTopBar();
    LocalBalance::RefreshAll();
    // Told last, when the gift is already counted and paid.
    if (onOpened) onOpened();
}

bool GiftHandler::CanClose() const {
    return btn_CloseGift->ActiveSelf();
}

void GiftHandler::CloseGiftPanel() {
    SFXManager::Click();
    node->SetActive(false);
}

void GiftHandler::Update() {
    if (!CheckForButton) return;
    // Real time, so that the wait does not hang on the game's own clock.
    timerToEnableButton -= Time::RealDelta();
    if (timerToEnableButton <= 0) {
        CheckForButton = false;
        btn_CloseGift->SetActive(true);
    }
}

}  // namespace game
