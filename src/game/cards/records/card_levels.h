#pragma once

#include <array>

#include "game/cards/records/player_card.h"

/// How a card's skills grow with its level.
namespace game::card_levels {

inline constexpr int kTopLevel = 15;
/// By `CardLevel`; a Basic card has no levels.
inline constexpr std::array kStartLevels{1, 5, 8, 10};

/// One of the ten skills: its range on a master card, and its value on an owned one.
struct Skill {
    std::string PlayerCard::* range;
    float PlayerCurrentSkill::* value;
};

inline constexpr std::array<Skill, 10> kSkills{{
    {&PlayerCard::bt_perf_fast, &PlayerCurrentSkill::bt_perf_fast},
    {&PlayerCard::bt_perf_med, &PlayerCurrentSkill::bt_perf_med},
    {&PlayerCard::bt_perf_slow, &PlayerCurrentSkill::bt_perf_slow},
    {&PlayerCard::bt_perf_spin, &PlayerCurrentSkill::bt_perf_spin},
    {&PlayerCard::bt_perf_swing, &PlayerCurrentSkill::bt_perf_swing},
    {&PlayerCard::bow_tech_fast, &PlayerCurrentSkill::bow_tech_fast},
    {&PlayerCard::bow_tech_med, &PlayerCurrentSkill::bow_tech_med},
    {&PlayerCard::bow_tech_slow, &PlayerCurrentSkill::bow_tech_slow},
    {&PlayerCard::bow_tech_spin, &PlayerCurrentSkill::bow_tech_spin},
    {&PlayerCard::bow_tech_swing, &PlayerCurrentSkill::bow_tech_swing},
}};

constexpr bool HasLevels(CardLevel grade) {
    return grade >= CardLevel::Common && grade <= CardLevel::Legendary;
}

/// 0 for a grade without levels.
constexpr int StartLevel(CardLevel grade) {
    return HasLevels(grade) ? kStartLevels[static_cast<int>(grade)] : 0;
}

/// Each skill is at its minimum at `startLevel` and changes by an equal share of its range with
/// every level, without limit. A Basic card stays at the minimum. A range that is not "min/max"
/// is logged and gives 0.
PlayerCurrentSkill SkillsAt(const PlayerCard& card, int level, int startLevel);

}  // namespace game::card_levels
