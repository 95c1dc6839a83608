#pragma once

#include <vector>

#include "game/cards/screen/panels/base_card_screen_panel.h"
#include "game/session/records/orva_user_data.h"

namespace game {

/// The spare copies that the user holds of tradeable cards.
class Panel_Upgradecards : public BaseCardScreenPanel {
public:
    /// Shows those of the chosen grade that the configuration knows.
    void DisplayCards(const std::vector<VrdUpgradableCards>& list);

    REFLECT_DERIVED(Panel_Upgradecards, BaseCardScreenPanel);
};

}  // namespace game
