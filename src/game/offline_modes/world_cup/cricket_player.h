#pragma once

#include "game/cards/records/player_card.h"
#include "game/cards/records/save_card_data.h"

namespace game {

/// A World Cup player: an owned card with the skills it plays at.
struct CricketPlayer : SaveCardData {
    std::string bowlingType;  ///< "fast", "medium", "off spin" or "leg spin".
    PlayerCurrentSkill PlayerSkills;

    REFLECT_DERIVED(CricketPlayer, SaveCardData, bowlingType, PlayerSkills);
};

}  // namespace game
