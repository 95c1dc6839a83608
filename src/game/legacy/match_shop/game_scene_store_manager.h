#pragma once

#include <array>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Button;
class Image;
class Label;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

class BattingController;
class MatchManager;
class TopbarManager;

/// The kit shop of an older mode's match: while the user bats, the striker can be given a cap, a
/// hat, a helmet, one of three bats or an energy drink for local coins. The match stands still
/// while the shop is open.
class GameSceneStoreManager : public Behaviour {
public:
    static constexpr int ITEM_CAP = 1, ITEM_HAT = 2, ITEM_HELMET = 3, ITEM_BAT1 = 4, ITEM_BAT2 = 5,
                         ITEM_BAT3 = 6, ITEM_DRINK = 7;
    static constexpr int CAP_COINS = 250, HAT_COINS = 500, HELMET_COINS = 500,
                         BAT_LEVEL1_COINS = 500, BAT_LEVEL2_COINS = 750, BAT_LEVEL3_COINS = 1000,
                         DRINK_COINS = 1000;
    /// By item id less 1.
    static constexpr std::array ITEMS_COST{CAP_COINS,        HAT_COINS,        HELMET_COINS,
                                           BAT_LEVEL1_COINS, BAT_LEVEL2_COINS, BAT_LEVEL3_COINS,
                                           DRINK_COINS};
    static constexpr int COUNT_DOWN_TIME = 5;
    static constexpr auto kBatKitKey = "PREFS_BATKIT_ID",
                          kCareerBatKitKey = "PREFS_MYCAREER_BATKIT";

    /// The drink's picture for code 7, the bat's for any other.
    void SetKitsButtonImage(int code);
    /// Shown only while the user bats, in a mode that is neither a duel nor the career.
    void EnableBatKitButton(bool enable);
    void CheckTaskButtonVisibility();
    void OnBatsmanAccessoriesClicked();
    void ShowEnergyDrinkPanel() {}
    void OpenKitsPanel();
    void CloseKitsPanel();
    void CloseEnergyDrinkPanel();
    void LockInvalidItems();
    void LockInValidItemsForCareerMode();
    static bool CheckIsAllBatsUnlockedCareerMode() { return false; }
    /// Asks to confirm a purchase, or says that the coins are too few.
    void UnlockItem(int itemId);
    /// Pays for the item asked about, once, and gives it to the striker.
    void OnUnlockYesClicked();
    /// Nothing is given away: every item is paid for.
    void UseItem(int) {}
    void Drink();
    void WearCap();
    void WearHat();
    void WearHelmet();
    void SetSelectedBat(int id);
    void OpenCoinsPanel();
    void CloseCoinsPanel();
    void OnFreeCoinsWatchVideoClicked() { Click(); }
    void OnFreeCoinsVideoCompleted() { UpdateTopBar(); }
    void UpdateTopBar();
    void ClosePurchasePanel();
    void CloseNotEnoughPanel();
    bool IsPanelKitsActive() const;
    bool IsEnergyDrinkPanelActive() const;
    int TimeLeft() const { return timeLeft; }

    static int Price(int itemId) { return ITEMS_COST.at(itemId - 1); }

    Ref<Node> PanelKits, PanelKitsForCareer, PanelCoins, PanelTopBar, PanelPurchase,
        PanelEnergyDrink, PanelNotEnough;
    Ref<ui::Label> txtPurchaseMsg, txtSelectTimer;
    /// `buttonKit` wears one of the two pictures on its `kitImage`.
    Ref<Node> buttonKit, buttonTask;
    Ref<ui::Image> kitImage;
    Asset<Sprite> spriteBat, spriteDrink;
    Ref<ui::Button> buttonCap, buttonHat, buttonHelmet, buttonDrink;
    Ref<BattingController> battingController;
    Ref<MatchManager> matchManager;
    Ref<TopbarManager> topBar;
    /// Each with its markers at child positions 1 to 3.
    std::vector<Ref<Node>> batsKitForCareerMode;
    /// The part of the match's HUD beside which the buttons stand: they slide out of the way of a
    /// stroke and its replays with it, and back.
    OptionalRef<ui::Rect> hudSlide;

private:
    void Awake() override;
    void LateUpdate() override;
    void Click();
    static int MatchFormat();
    Routine CountDown();

    Ref<Node> plugObj;
    int curItemId = ITEM_CAP, timeLeft = COUNT_DOWN_TIME;
    /// Set by `UnlockItem` and taken by the one purchase that it asks about.
    std::optional<int> awaitingPayment;
    bool showsDrink = false;
    RoutineHandle countDown;
    /// Where the buttons stand while the HUD is in.
    Vec2 kitButtonRest, taskButtonRest;

    REFLECT(GameSceneStoreManager, PanelKits, PanelKitsForCareer, PanelCoins, PanelTopBar,
            PanelPurchase, PanelEnergyDrink, PanelNotEnough, txtPurchaseMsg, txtSelectTimer,
            buttonKit, buttonTask, kitImage, spriteBat, spriteDrink, buttonCap, buttonHat,
            buttonHelmet, buttonDrink, battingController, matchManager, topBar,
            batsKitForCareerMode, hudSlide, SetKitsButtonImage, EnableBatKitButton,
            OnBatsmanAccessoriesClicked, ShowEnergyDrinkPanel, OpenKitsPanel, CloseKitsPanel,
            CloseEnergyDrinkPanel, UnlockItem, OnUnlockYesClicked, UseItem, SetSelectedBat,
            OpenCoinsPanel, CloseCoinsPanel, OnFreeCoinsWatchVideoClicked,
            OnFreeCoinsVideoCompleted, UpdateTopBar, ClosePurchasePanel, CloseNotEnoughPanel);
};

}  // namespace game
