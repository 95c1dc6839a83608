/*
 * Runs the shop in which coins buy kit for the striker during a match. Opening it sets the time
 * scale to 0 and closing it sets the default again, so every way out has to pass through
 * CloseKitsPanel. A purchase takes two steps: UnlockItem checks the coins and remembers the item
 * in awaitingPayment, then OnUnlockYesClicked takes it from there, deducts the price and hands the
 * item over, which also closes the shop. The match format decides which panel opens, and a
 * player-versus-player match adds a countdown that closes the shop by itself.
 */
#include "game/legacy/match_shop/game_scene_store_manager.h"

#include "engine/core/clock.h"
#include "engine/scene/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/match/director/match_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(GameSceneStoreManager);

namespace {

using platform::Prefs;

constexpr float kFullConfidence = 100;
/// Units up that take a button at the top of the screen wholly out of it.
constexpr float kAboveTheScreen = 600;

}  // namespace

void GameSceneStoreManager::Awake() {
    plugObj = FindByTag("plug");
    Prefs::SetInt(kBatKitKey, 0);
    SetKitsButtonImage(ITEM_BAT1);
    // The rest positions are taken once, before LateUpdate first moves the buttons, and stay the
    // base for each later move.
    kitButtonRest = ui::Rect::Of(buttonKit)->AnchoredPosition();
    taskButtonRest = ui::Rect::Of(buttonTask)->AnchoredPosition();
}

void GameSceneStoreManager::LateUpdate() {
    // The offset is worked out afresh from the rest positions in each frame, so it never adds up.
    // Without a hudSlide it starts from zero.
    Vec2 away = hudSlide ? hudSlide->AnchoredPosition() : Vec2(0);
    // Between overs the choice of bowler fills the middle of the screen, where the buttons would
    // stand on its cards: they wait above the screen until the next ball.
    const Ref<BowlerSelector>& choice = matchManager->bowlerSelector;
    if (choice && choice->node->ActiveInHierarchy()) away.y += kAboveTheScreen;
    ui::Rect::Of(buttonKit)->SetAnchoredPosition(kitButtonRest + away);
    ui::Rect::Of(buttonTask)->SetAnchoredPosition(taskButtonRest + away);
}

void GameSceneStoreManager::Click() {
    MiscManager::PlayButtonClickSound();
}

int GameSceneStoreManager::MatchFormat() {
    return GameData::MatchFormat();
}

void GameSceneStoreManager::SetKitsButtonImage(int code) {
    // Remembered for OnBatsmanAccessoriesClicked, which opens the shop only while the bat is
    // shown.
    showsDrink = code == ITEM_DRINK;
    kitImage->SetSprite(showsDrink ? spriteDrink : spriteBat);
}

void GameSceneStoreManager::EnableBatKitButton(bool enable) {
    buttonKit->SetActive(enable && !matchManager->IsAITeamBatting() &&
                         !matchManager->IsMultiplayerMode() &&
                         MatchFormat() != GameData::kFormatCareer);
    CheckTaskButtonVisibility();
}

void GameSceneStoreManager::CheckTaskButtonVisibility() {
    buttonTask->SetActive(MatchFormat() == GameData::kFormatCareer);
}

void GameSceneStoreManager::OnBatsmanAccessoriesClicked() {
    if (!showsDrink) OpenKitsPanel();
}

void GameSceneStoreManager::OpenKitsPanel() {
    Click();
    const int format = MatchFormat();
    // The career has a panel and markers of its own, and neither the top bar nor a countdown.
    if (format == GameData::kFormatCareer) {
        PanelKitsForCareer->SetActive(true);
        LockInValidItemsForCareerMode();
    } else {
        PanelTopBar->SetActive(true);
        PanelKits->SetActive(true);
        LockInvalidItems();
        if (format == GameData::kFormatPlayerVsPlayer) {
            // One countdown at a time, however often the shop is opened.
            countDown.Stop();
            timeLeft = COUNT_DOWN_TIME;
            txtSelectTimer->SetText(fmt::format("TIME LEFT: {}", timeLeft));
            countDown = StartRoutine(CountDown());
        }
    }
    // Stops everything that runs on scaled time until CloseKitsPanel sets the default scale again.
    Time::SetScale(0);
}

Routine GameSceneStoreManager::CountDown() {
    // In real time: the match's clock stands still while the shop is open.
    while (true) {
        co_await RealSeconds(1);
        --timeLeft;
        txtSelectTimer->SetText(fmt::format("TIME LEFT: {}", timeLeft));
        // With COUNT_DOWN_TIME at 5 the label goes from 5 to 0 in five real seconds, and the shop
        // closes as soon as 0 is shown.
        if (timeLeft <= 0) break;
    }
    CloseKitsPanel();
}

void GameSceneStoreManager::CloseKitsPanel() {
    Click();
    if (MatchFormat() == GameData::kFormatCareer) {
        PanelKitsForCareer->SetActive(false);
    } else {
        PanelKits->SetActive(false);
        PanelTopBar->SetActive(false);
    }
    // A shop closed by hand must not be closed again by its countdown.
    countDown.Stop();
    CloseEnergyDrinkPanel();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void GameSceneStoreManager::CloseEnergyDrinkPanel() {
    PanelEnergyDrink->SetActive(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void GameSceneStoreManager::LockInvalidItems() {
    // The drink can be bought only below full confidence: at 99 the button works, at 100 it is
    // locked.
    buttonDrink->SetInteractable(battingController->GetCurBatsmanConfidence() < kFullConfidence);
}

void GameSceneStoreManager::LockInValidItemsForCareerMode() {
    for (size_t i = 0; i < batsKitForCareerMode.size(); ++i) {
        const Ref<Node>& kit = batsKitForCareerMode[i];
        // Children 1 to 3 are the markers, of which one is to show on each kit. All go off first,
        // so that opening the shop again leaves none from the last time.
        for (int marker = 1; marker <= 3; ++marker) kit->Child(marker)->SetActive(false);
        // The first two kits show marker 2, the others marker 1.
        kit->Child(i < 2 ? 2 : 1)->SetActive(true);
    }
    // With no kits, size() - 1 would wrap round to a huge number and at(0) would throw.
    if (batsKitForCareerMode.empty()) return;
    // The last two digits of the stored value give the kit, counted from 1: 203 gives 3, so index
    // 2. A value of 0 falls to the first kit, and one past the end to the last, so 107 with five
    // kits gives index 4.
    const int kit = Prefs::GetInt(kCareerBatKitKey, 0) % 100;
    const Ref<Node>& owned = batsKitForCareerMode.at(std::clamp<size_t>(
        kit < 1 ? 0 : static_cast<size_t>(kit - 1), 0, batsKitForCareerMode.size() - 1));
    // Marker 3 takes the place of whichever marker the loop above put on this kit.
    owned->Child(1)->SetActive(false);
    owned->Child(2)->SetActive(false);
    owned->Child(3)->SetActive(true);
}

void GameSceneStoreManager::UnlockItem(int itemId) {
    // Ids outside 1 to 7 are ignored, which also keeps the index in Price within its table: item 5
    // reads entry 4, 750 coins.
    if (itemId < ITEM_CAP || itemId > ITEM_DRINK) return;
    const int price = Price(itemId);
    // Having exactly the price is enough. With too few coins no question is asked, and
    // awaitingPayment stays as it was.
    if (PreferenceUtility::GetCurrentCoins() < price) {
        PanelNotEnough->SetActive(true);
        PanelTopBar->SetActive(true);
        return;
    }
    curItemId = itemId;
    awaitingPayment = itemId;
    txtPurchaseMsg->SetText(fmt::format(
        "WOULD YOU LIKE TO USE THE SELECTED ITEM FOR {} COINS TO THE STRIKER BATSMAN?", price));
    PanelPurchase->SetActive(true);
}

void GameSceneStoreManager::OnUnlockYesClicked() {
    // A second press, or one after the question was dismissed, pays nothing.
    if (!awaitingPayment) return;
    // The item is taken and cleared in one step, before any coins move, so one question can be
    // paid for only once.
    const int itemId = *std::exchange(awaitingPayment, std::nullopt);
    const int price = Price(itemId);
    // The balance is read again, as it may have changed while the question stood open.
    if (PreferenceUtility::GetCurrentCoins() < price) {
        ClosePurchasePanel();
        PanelNotEnough->SetActive(true);
        PanelTopBar->SetActive(true);
        return;
    }
    PreferenceUtility::DeductCoins(price);
    ClosePurchasePanel();
    UpdateTopBar();
    switch (itemId) {
        case ITEM_CAP: return WearCap();
        case ITEM_HAT: return WearHat();
        case ITEM_HELMET: return WearHelmet();
        case ITEM_BAT1: return SetSelectedBat(1);
        case ITEM_BAT2: return SetSelectedBat(2);
        case ITEM_BAT3: return SetSelectedBat(3);
        // UnlockItem lets only ids 1 to 7 through, so what is left here is the drink.
        default: return Drink();
    }
}

void GameSceneStoreManager::Drink() {
    battingController->GetBatsman(StumpLocation::Upper)->DrinkWater();
    CloseKitsPanel();
}

void GameSceneStoreManager::WearCap() {
    battingController->GetBatsman(StumpLocation::Upper)->WearCap();
    CloseKitsPanel();
}

void GameSceneStoreManager::WearHat() {
    battingController->GetBatsman(StumpLocation::Upper)->WearHat();
    CloseKitsPanel();
    CloseEnergyDrinkPanel();
}

void GameSceneStoreManager::WearHelmet() {
    battingController->GetBatsman(StumpLocation::Upper)->WearHelmet();
    CloseKitsPanel();
}

void GameSceneStoreManager::SetSelectedBat(int id) {
    battingController->GetBatsman(StumpLocation::Upper)->SetBatTexture(id);
    // The key is 1 whichever of the three bats was bought; Awake sets it back to 0 for the next
    // match.
    Prefs::SetInt(kBatKitKey, 1);
    CloseKitsPanel();
}

void GameSceneStoreManager::OpenCoinsPanel() {
    Click();
    PanelTopBar->SetActive(true);
    PanelCoins->SetActive(true);
    // The notice of too few coins may still be up from UnlockItem, so it makes way for the coins
    // panel.
    PanelNotEnough->SetActive(false);
}

void GameSceneStoreManager::CloseCoinsPanel() {
    Click();
    PanelTopBar->SetActive(false);
    PanelCoins->SetActive(false);
}

void GameSceneStoreManager::UpdateTopBar() {
    topBar->UpdateTopBar();
    LocalBalance::RefreshAll();
}

void GameSceneStoreManager::ClosePurchasePanel() {
    PanelPurchase->SetActive(false);
    // Dismissing the question also forgets its item, so a late press of yes finds nothing to pay
    // for.
    awaitingPayment.reset();
}

void GameSceneStoreManager::CloseNotEnoughPanel() {
    PanelNotEnough->SetActive(false);
}

bool GameSceneStoreManager::IsPanelKitsActive() const {
    // OpenKitsPanel shows one panel or the other by format, so both have to be asked.
    return PanelKits->ActiveSelf() || PanelKitsForCareer->ActiveSelf();
}

bool GameSceneStoreManager::IsEnergyDrinkPanelActive() const {
    return PanelEnergyDrink->ActiveSelf();
}

}  // namespace game
