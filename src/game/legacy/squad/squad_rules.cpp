/*
 * Judges two squads before a match and a single player after an edit, keeping no state between
 * calls. For a match, the first eleven of each squad are tallied, each side's tallies are tested
 * rule by rule, and the first broken rule ends the check with its message. Edits and roles are
 * judged from their arguments alone; a role uses the same skill threshold as the tallies.
 */
#include "game/legacy/squad/squad_rules.h"

#include "engine/core/text.h"

namespace game {

namespace {

constexpr int kLeagueFormat = 3, kPakistanLeagueFormat = 4, kAuctionFormat = 19;
constexpr auto kTestTeamType = "TEST";

struct Counts {
    int captains = 0, keepers = 0, batsmen = 0, bowlers = 0, foreign = 0;
    std::string id;
};

// The order of the squad decides who plays: only the first eleven places count, or fewer when the
// list is shorter. One man may count several times, so a keeper with 50 in both skills adds one to
// keepers, batsmen and bowlers alike.
Counts Count(const std::vector<MatchPlayer>& squad, int matchFormat) {
    Counts counts;
    for (int index = 0; index < std::min<int>(SquadRules::kElevenSize, squad.size()); ++index) {
        const MatchPlayer& player = squad[index];
        counts.captains += player.isCaptain;
        counts.keepers += player.isWicketKeeper;
        counts.batsmen += player.battingSkill >= SquadRules::kRoleSkill;
        counts.bowlers += player.bowlingSkill >= SquadRules::kRoleSkill;
        counts.foreign += SquadRules::IsForeign(player, matchFormat);
    }
    // An empty squad leaves the id empty and the counts at 0, so it fails later for want of a
    // captain.
    if (!squad.empty()) counts.id = squad.back().teamId;
    return counts;
}

std::optional<std::string> CheckSide(const Counts& side) {
    const std::string& id = side.id;
    if (side.captains == 0)
        return "No Captain in " + id + " Playing XI! Click & Customize any player as Captain.";
    if (side.captains > 1)
        return "More than 1 Captain in " + id +
               " Playing XI is not allowed! Click & Customize Player to remove Captaincy.";
    if (side.keepers == 0)
        return "No Wicket Keeper in " + id +
               " Playing XI!. Click & Swap Players to Change the squad.";
    if (side.keepers > 1)
        return "More than 1 Wicket Keeper in " + id +
               " Playing XI!. Click & Swap Players to Change the squad.";
    if (side.bowlers < SquadRules::kFewestBowlers)
        return "Minimum 5 Bowlers are required in " + id +
               " Playing XI!. Click & Swap Players to Change the squad.";
    // Ten bowlers with two batsmen fail, while nine with two or ten with three pass.
    if (side.bowlers >= SquadRules::kBowlersForFewBatsmen &&
        side.batsmen <= SquadRules::kFewBatsmen)
        return "Less Batsman in " + id + " Playing XI!. Click & Swap Players to Change the squad.";
    return std::nullopt;
}

}  // namespace

bool SquadRules::IsForeign(const MatchPlayer& player, int matchFormat) {
    // A face id without the prefix, even an empty one, counts as foreign here.
    if (matchFormat == kLeagueFormat || matchFormat == kAuctionFormat)
        return !player.faceId.starts_with("IND_");
    if (matchFormat == kPakistanLeagueFormat) return !player.faceId.starts_with("PAK_");
    return false;
}

std::optional<std::string> SquadRules::Check(const std::vector<MatchPlayer>& playerSquad,
                                             const std::vector<MatchPlayer>& oppoSquad,
                                             int matchFormat) {
    const Counts mine = Count(playerSquad, matchFormat), theirs = Count(oppoSquad, matchFormat);
    if (auto broken = CheckSide(mine)) return broken;
    if (auto broken = CheckSide(theirs)) return broken;
    // Four foreign players pass and five fail; in formats that IsForeign does not name the count
    // stays 0.
    for (const Counts* side : {&mine, &theirs}) {
        if (side->foreign > kMostForeign)
            return "More than 4 Foreign Players in " + side->id +
                   " Playing XI. Click & Swap Players to Change the squad.";
    }
    return std::nullopt;
}

std::optional<int> SquadRules::ShirtNumber(const std::string& text) {
    const std::string trimmed = text::Trim(text);
    // Only digits are let through, so "-7", "7.5" and the "-" of a test side give none.
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return text::ToInt(trimmed);
}

std::optional<std::string> SquadRules::CheckEdit(const std::string& name,
                                                 const std::string& shirtName,
                                                 const std::string& shirtNumber,
                                                 const std::string& teamType) {
    if (std::ssize(text::Decode(name)) < kShortestName)
        return "Player Name should be minimum 5 Characters!";
    // A test side wears no names or numbers: its shirt fields only show "-".
    if (teamType == kTestTeamType) return std::nullopt;
    if (std::ssize(text::Decode(shirtName)) < kShortestShirtName)
        return "Player Shirt Name should be minimum 3 Characters!";
    // Text that is not all digits gets the same message as an empty field.
    if (!ShirtNumber(shirtNumber)) return "Player Shirt Number is empty!";
    return std::nullopt;
}

std::string SquadRules::RoleOf(const MatchPlayer& player) {
    if (player.isWicketKeeper) return "WICKET-KEEPER";
    const bool bats = player.battingSkill >= kRoleSkill;
    const bool bowls = player.bowlingSkill >= kRoleSkill;
    if (bats && bowls) return "ALL-ROUNDER";
    // A player below 50 in both skills is called a batsman.
    return bowls ? "BOWLER" : "BATSMAN";
}

}  // namespace game
