#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cards/records/player_card.h"
#include "game/cards/records/save_card_data.h"
#include "game/cards/records/user_player_card.h"
#include "game/cards/screen/panels/base_card_screen_panel.h"

namespace game {

/// The grid of player cards.
class Panel_Cricketers : public BaseCardScreenPanel {
public:
    void DisplayCards(const std::vector<UserPlayerCard>& cards);
    /// After the owned cards, the free cards of the tab's role and grade that are still missing.
    void DisplayLockedCards(const std::vector<std::string>& ownedCodes);
    void OnClick_LockedCard(const PlayerCard& card);

private:
    void Awake() override;
    bool OffersSwap(const std::vector<UserPlayerCard>& cards,
                    const std::vector<SaveCardData>& team) const;
    void OnUpgradeSuccesfull(const std::shared_ptr<UserPlayerCard>& upgraded);

    REFLECT_DERIVED(Panel_Cricketers, BaseCardScreenPanel);
};

}  // namespace game
