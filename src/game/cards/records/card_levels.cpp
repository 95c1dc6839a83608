/*
 * Works out an owned card's skills by linear interpolation over the ranges of its master card.
 */
#include "game/cards/records/card_levels.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace game::card_levels {

PlayerCurrentSkill SkillsAt(const PlayerCard& card, int level, int startLevel) {
    // 14 for a Common card, 5 for a Legendary and 15 for a Basic one, so the division below never
    // meets zero.
    const auto steps = static_cast<float>(kTopLevel - StartLevel(card.card_grade));
    // In reals, because the level may be any number that the other player sent.
    const float gained = HasLevels(card.card_grade) ? static_cast<float>(level) - startLevel : 0;
    PlayerCurrentSkill skills;
    for (const Skill& skill : kSkills) {
        const std::vector<std::string> ends = text::Split(card.*skill.range, "/");
        const std::optional<float> min = text::ToFloat(ends[0]);
        const std::optional<float> max = ends.size() > 1 ? text::ToFloat(ends[1]) : std::nullopt;
        if (min && max) {
            // For a Common card with the range "20/90", level 8 and start level 1: 20 + 70 / 14 *
            // 7 = 55.
            skills.*skill.value = *min + (*max - *min) / steps * gained;
        } else {
            log::Error("Card {} has a skill range that is not min/max", card.unique_id);
        }
    }
    return skills;
}

}  // namespace game::card_levels
