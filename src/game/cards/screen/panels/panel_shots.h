#pragma once

#include <vector>

#include "game/cards/records/shot_card_data.h"
#include "game/cards/screen/panels/base_card_screen_panel.h"

namespace game {

/// The grid of shot cards or of fielding cards.
class Panel_Shots : public BaseCardScreenPanel {
public:
    void DisplayCards(const std::vector<ShotCardData>& cards);

    REFLECT_DERIVED(Panel_Shots, BaseCardScreenPanel);
};

}  // namespace game
