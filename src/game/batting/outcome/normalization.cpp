/*
 * Overwrites the skills and levels of players and cards with fixed values when the current pot
 * asks for it. Each `NormalizeTo` first asks `PotCategory` for a grade and leaves its argument
 * alone when there is none. Otherwise each skill goes through `SetNormalizedValue`, which keeps
 * zeros and replaces the rest with the ceiling from `SkillCeiling`.
 */
#include "game/batting/outcome/normalization.h"

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/players/match_player.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

/// The grade that every card plays at; none unless the pot is a normalised one.
std::optional<CardLevel> PotCategory() {
    const Ref store = DataBankManager::Instance();
    if (!store || !store->Pot().is_normalize) return std::nullopt;
    return Normalization::GetPlayerType(store->Pot().normalizePlayerCategory);
}

void NormalizeSkills(PlayerCard& card, CardLevel category) {
    card.battingskill = Normalization::SetNormalizedValue(card.battingskill, category);
    card.bowlingskill = Normalization::SetNormalizedValue(card.bowlingskill, category);
    // The table holds pointers to members, so a skill added to `kSkills` is normalised here
    // without a change to this loop.
    for (const card_levels::Skill& skill : card_levels::kSkills) {
        card.*skill.range = Normalization::SetNormalizedValue(card.*skill.range, category);
    }
}

}  // namespace

// Works on its own copy, so the caller must use the returned player; the two card overloads change
// the caller's object in place.
MatchPlayer Normalization::NormalizeTo(MatchPlayer player) {
    const std::optional<CardLevel> category = PotCategory();
    if (!category) return player;
    for (float* skill :
         {&player.battingSkill, &player.bowlingSkill, &player.bat_Spin, &player.bat_Slow,
          &player.bat_Medium, &player.bat_Fast, &player.bat_Swing, &player.bow_Spin,
          &player.bow_Slow, &player.bow_Medium, &player.bow_Fast, &player.bow_Swing}) {
        *skill = SetNormalizedValue(*skill, *category);
    }
    player.levelNo = SetLevelNumber(*category);
    player.gradeVal = SetGrade(*category);
    return player;
}

PlayerCard& Normalization::NormalizeTo(PlayerCard& card) {
    if (const std::optional<CardLevel> category = PotCategory()) {
        NormalizeSkills(card, *category);
        card.cur_level = SetLevelNumber(*category);
    }
    return card;
}

UserPlayerCard& Normalization::NormalizeTo(UserPlayerCard& card) {
    const std::optional<CardLevel> category = PotCategory();
    if (!category) return card;
    // The linked card may be absent. The user's own skill values and level below are rewritten
    // either way.
    if (card.playerCard) NormalizeSkills(*card.playerCard, *category);
    for (const card_levels::Skill& skill : card_levels::kSkills) {
        card.skillProps.*skill.value = SetNormalizedValue(card.skillProps.*skill.value, *category);
    }
    card.level = card.properties.currentLevel = SetLevelNumber(*category);
    // The store needs no check here, because `PotCategory` gives a grade only when the store
    // exists. The pot's text is stored as it stands, not the grade parsed from it.
    card.playerType = DataBankManager::Instance()->Pot().normalizePlayerCategory;
    return card;
}

CardLevel Normalization::GetPlayerType(std::string_view category) {
    static const OrderedMap<std::string, CardLevel> kGrades{
        {"ROOKIE", CardLevel::Common}, {"RARE", CardLevel::Rare}, {"EPIC", CardLevel::Epic}};
    // The keys are in capitals, so the text is raised to capitals before the search.
    const CardLevel* grade = kGrades.Find(text::Upper(category));
    return grade ? *grade : CardLevel::Legendary;
}

float Normalization::SetNormalizedValue(float value, CardLevel category) {
    return value == 0 ? 0 : SkillCeiling(category);
}

int Normalization::SetNormalizedValue(int value, CardLevel category) {
    return value == 0 ? 0 : SkillCeiling(category);
}

std::string Normalization::SetNormalizedValue(std::string_view value, CardLevel category) {
    // With a ceiling of 75, "12/80" becomes "75/75", "12" becomes "75" and "0/80" becomes "0/0".
    // Text that does not parse as a number counts as 0, so it also gives 0.
    const std::vector<std::string> ends = text::Split(value, "/");
    const std::string skill =
        text::Number(SetNormalizedValue(text::ToFloat(ends[0]).value_or(0), category));
    return ends.size() > 1 ? skill + "/" + skill : skill;
}

int Normalization::SkillCeiling(CardLevel category) {
    // Indexed by the number of the grade, so the order must match `CardLevel`: grade number 2
    // gives 75.
    constexpr std::array kCeilings{50, 65, 75, 99};
    return kCeilings[SetGrade(category)];
}

int Normalization::SetLevelNumber(CardLevel) {
    // The grade plays no part: each normalised card gets the same top level.
    return card_levels::kTopLevel;
}

int Normalization::SetGrade(CardLevel category) {
    // A category without levels falls back to Legendary, which also decides the entry that
    // `SkillCeiling` reads.
    return static_cast<int>(card_levels::HasLevels(category) ? category : CardLevel::Legendary);
}

}  // namespace game
