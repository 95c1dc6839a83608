/*
 * Works out the current, next and best values of a card's five skills. All three go through
 * OfRole, which picks the role's skills and rounds them.
 */
#include "game/cards/info/card_skills.h"

#include "game/cards/records/card.h"
#include "game/cards/records/card_levels.h"

namespace game {

namespace {

CardSkills::Values OfRole(const PlayerCard& card, const PlayerCurrentSkill& skills) {
    // kSkills lists the five batting skills first and the bowling ones after them, so a bowler's
    // axis 2 reads entry 7.
    const int first = card.battingskill > 0 ? 0 : CardSkills::kAxes;
    CardSkills::Values values;
    for (int axis = 0; axis < CardSkills::kAxes; ++axis)
        values[axis] =
            CardSkills::Get_RoundedValue(skills.*card_levels::kSkills[first + axis].value);
    return values;
}

CardSkills::Values AtLevel(const PlayerCard& card, int level) {
    return OfRole(card,
                  card_levels::SkillsAt(card, level, card_levels::StartLevel(card.card_grade)));
}

// Takes the card by value, so the change of grade stays in here.
CardSkills::Values Best(PlayerCard card) {
    // A Basic card never grows, but its ranges have a top all the same.
    card.card_grade = CardLevel::Common;
    return AtLevel(card, card_levels::kTopLevel);
}

}  // namespace

bool CardSkills::HasCopiesForNextLevel(const UserPlayerCard& card) {
    return card_levels::HasLevels(card.playerCard.value().card_grade) &&
           card.properties.currentLevel < card_levels::kTopLevel &&
           card.upgradable_cards.user_owned >= card.upgradable_cards.total_needed;
}

CardSkills CardSkills::OfOwned(const UserPlayerCard& card) {
    const PlayerCard& master = card.playerCard.value();
    CardSkills skills{.current = OfRole(master, card.skillProps), .max = Best(master)};
    // A card at level 3 with enough copies gets its level 4 values. Otherwise next keeps its
    // zeros, which the popup shows as no gain.
    if (HasCopiesForNextLevel(card))
        skills.next = AtLevel(master, card.properties.currentLevel + 1);
    return skills;
}

CardSkills CardSkills::OfLocked(const PlayerCard& card) {
    return {.current = AtLevel(card, card_levels::StartLevel(card.card_grade)), .max = Best(card)};
}

}  // namespace game
