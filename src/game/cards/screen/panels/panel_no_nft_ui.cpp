/*
 * Turns the chosen filter into the message for a list without cards and puts it on the label.
 */
#include "game/cards/screen/panels/panel_no_nft_ui.h"

#include "game/batting/bat.h"
#include "game/batting/batsman/batsman.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/screen/card_filters.h"
#include "game/cards/screen/card_screen_ui_controller.h"

namespace game {

REGISTER(Panel_NoNFTUi);

std::string Panel_NoNFTUi::TextFor(const CurrentFillter& filter) {
    const std::string ending = " NOT AVAILABLE \nVISIT THE MARKETPLACE TO BUY NOW.";
    const int option = filter.selected_RarityIndex;
    const std::string grade = card_filters::GradeName(option) + " ";
    switch (filter.selectedType) {
        case FillterType::Batsman:
        case FillterType::Bowler:
        case FillterType::Shot: return grade + enums::Name(filter.selectedType) + ending;
        case FillterType::Upgrade: return grade + "Upgrade Cards NOT AVAILABLE";
        case FillterType::Bat: {
            // The range is checked before the cast to BatRarity: an option below 0 or from
            // kAllBatCategories upwards names no single rarity, so that part of the text stays
            // empty.
            const bool named = option >= 0 && option < CurrentFillter::kAllBatCategories;
            return fmt::format("{} {} Bat{}", card_filters::BatTypeName(filter.selected_BatType),
                               named ? enums::Name(static_cast<BatRarity>(option)) : "", ending);
        }
        default: return grade + ending;
    }
}

void Panel_NoNFTUi::Set_Context() {
    // The filter is read at the moment of the call, so the text has to be set again after the
    // filter changes.
    txt_Context->SetText(TextFor(CardScreen_UIController::instance->selectedFillter));
}

}  // namespace game
