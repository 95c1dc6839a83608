#pragma once

#include <vector>

#include "game/cards/records/bat_card_data.h"
#include "game/cards/screen/panels/base_card_screen_panel.h"

namespace game {

/// The grid of bat cards.
class Panel_Bats : public BaseCardScreenPanel {
public:
    void DisplayCards(const std::vector<BatCardData>& bats);

    REFLECT_DERIVED(Panel_Bats, BaseCardScreenPanel);
};

}  // namespace game
