/*
 * Lists upgrade entries as player cards, leaving out those without a master card or outside the
 * chosen grade. The remaining entries are packed from position 0, and the pagination is then set
 * to their number on a single page.
 */
#include "game/cards/screen/panels/panel_upgradecards.h"

#include "game/cards/records/card.h"
#include "game/cards/records/card_levels.h"
#include "game/cards/records/player_card.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/screen/current_fillter.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(Panel_Upgradecards);

namespace {

// Without a choice every card passes. A chosen grade that has no levels is treated as Common, so
// only Common cards pass for it.
bool Can_Show(const PlayerCard& card, int option) {
    if (option == CurrentFillter::kNoChoice) return true;
    const auto asked = static_cast<CardLevel>(option);
    return card.card_grade == (card_levels::HasLevels(asked) ? asked : CardLevel::Common);
}

void ExplainMissingCard() {
    ORVA_SoundManager::Play_CardSelected();
    GenericPopup::instance->ShowPopup(
        {.Header = "NOTICE",
         .Content = "To use these upgrades, you need to purchase the base VEK Player card from the "
                    "marketplace.",
         .YesButtonString = "VISIT MARKETPLACE",
         .YesButtonCallback = [] { DataBankManager::Instance()->Open_MarketPlace(); },
         .ShowCloseButton = true});
}

}  // namespace

void Panel_Upgradecards::DisplayCards(const std::vector<VrdUpgradableCards>& list) {
    Reset_Ui(0);
    int shown = 0;
    for (const VrdUpgradableCards& entry : list) {
        const auto master = DataBankManager::Instance()->PlayerCardWithId(entry.playerId, true);
        if (!master || !Can_Show(*master, Filter().selected_RarityIndex)) continue;
        // The position advances only for entries that are shown, so skipping the second of three
        // puts the third at position 1 and leaves no gap.
        const auto widget = WidgetAt(shown++).As<PlayerCard_UiController>();
        widget->Set_UpgradableCard(*master, entry.cardsLeft, entry.nftOwned);
        // Passing nullptr also clears the action that a reused widget may carry from an earlier
        // card.
        widget->Set_Tap(entry.nftOwned ? nullptr : ExplainMissingCard);
    }
    CardScreen_UIController::instance->Set_PaginationUi_CardCount(shown);
    CardScreen_UIController::instance->Set_PaginationUi_Navigation(1, 1);
}

}  // namespace game
