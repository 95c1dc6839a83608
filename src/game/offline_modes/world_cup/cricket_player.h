#pragma once

#include "game/cards/records/player_card.h"
#include "game/cards/records/save_card_data.h"

namespace game {

/// A World Cup player: an owned card with the skills it plays at.
struct CricketPlayer : SaveCardData {
    std::string bowlingType;  ///< "fast", "medium", "off spin" or "leg spin".
    /// Against every kind of bowling, or with every kind, by the player's role.
    float skill = 0;
    PlayerCurrentSkill PlayerSkills;

    void UpdateSkills() {
        const float bat = bowlingType.empty() ? skill : 0, bowl = skill - bat;
        PlayerSkills = {bat, bat, bat, bat, bat, bowl, bowl, bowl, bowl, bowl};
    }

    REFLECT_DERIVED(CricketPlayer, SaveCardData, bowlingType, skill);
};

}  // namespace game
