/*
 * Reads player, move and grade out of `cardProperties`; the card type decides which fields hold
 * the first two.
 */
#include "game/cards/records/shot_card_data.h"

#include <array>

#include "engine/core/text.h"

namespace game {

const std::string& ShotCardData::PlayerName() const {
    return IsShot() ? cardProperties.vek_player : cardProperties.bowler_meta_names;
}

const std::string& ShotCardData::MoveName() const {
    return IsShot() ? cardProperties.shot : cardProperties.fielding_animation;
}

int ShotCardData::Get_Catagory() const {
    constexpr std::array kGrades{"rookie", "rare", "epic", "legend"};
    const std::string category = text::Lower(cardProperties.category);
    for (int grade = 0; grade < std::ssize(kGrades); ++grade) {
        // The name may sit anywhere in the text: "Super Rare" gives 1. The lowest matching grade
        // wins.
        if (text::Contains(category, kGrades[grade])) return grade;
    }
    return 0;
}

}  // namespace game
