#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/players/match_player.h"

namespace game {

/// What both playing elevens must satisfy before a match of the single-player game, and what an
/// edited player must. Each answers with the message to show, or none.
struct SquadRules {
    static constexpr int kElevenSize = 11;
    /// From this skill on a player counts as a batsman, or a bowler.
    static constexpr float kRoleSkill = 50;
    static constexpr int kFewestBowlers = 5, kBowlersForFewBatsmen = 10, kFewBatsmen = 2;
    static constexpr int kMostForeign = 4;
    static constexpr int kShortestName = 5, kShortestShirtName = 3;

    /// Formats 3 and 19 count players without an "IND_" face, format 4 those without "PAK_".
    static bool IsForeign(const MatchPlayer& player, int matchFormat);
    /// The user's side first, then the opponent's; foreign players only when both pass.
    static std::optional<std::string> Check(const std::vector<MatchPlayer>& playerSquad,
                                            const std::vector<MatchPlayer>& oppoSquad,
                                            int matchFormat);
    /// A test side's shirts are left as they are, so only the name is checked there.
    static std::optional<std::string> CheckEdit(const std::string& name,
                                                const std::string& shirtName,
                                                const std::string& shirtNumber,
                                                const std::string& teamType);
    /// "WICKET-KEEPER", "ALL-ROUNDER", "BOWLER" or "BATSMAN", by his skills.
    static std::string RoleOf(const MatchPlayer& player);
    /// None unless the text is a whole number.
    static std::optional<int> ShirtNumber(const std::string& text);
};

}  // namespace game
