#pragma once

#include <string>
#include <string_view>

#include "game/cards/records/card.h"

namespace game {

struct MatchPlayer;
struct PlayerCard;
struct UserPlayerCard;

/// In a normalised pot every card plays at the top of one grade, so that only the play decides.
/// In any other pot, and without one, `NormalizeTo` changes nothing.
class Normalization {
public:
    static MatchPlayer NormalizeTo(MatchPlayer player);
    static PlayerCard& NormalizeTo(PlayerCard& card);
    static UserPlayerCard& NormalizeTo(UserPlayerCard& card);

    /// "ROOKIE", "RARE" or "EPIC" in any case; everything else is Legendary.
    static CardLevel GetPlayerType(std::string_view category);
    /// A skill that the card does not have stays 0.
    static float SetNormalizedValue(float value, CardLevel category);
    static int SetNormalizedValue(int value, CardLevel category);
    /// For "12" or "12/80"; the first number decides whether the card has the skill.
    static std::string SetNormalizedValue(std::string_view value, CardLevel category);
    /// The best skill that a card of the grade can have.
    static int SkillCeiling(CardLevel category);
    static int SetLevelNumber(CardLevel category);
    static int SetGrade(CardLevel category);
};

}  // namespace game
