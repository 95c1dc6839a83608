/*
 * Works out how a career moves on, from plain text: which stage and match come next, whether a
 * tournament is over, and what a win adds to the trophies. Nothing is stored here: a caller passes
 * a list in and keeps the new text it gets back. Lists are split into entries, changed and joined
 * again, and the endings of the names carry the meaning.
 */
#include "game/match/older_modes/career_rules.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/text.h"

namespace game::career {

namespace {

constexpr auto kUnplayed = "_0", kWon = "_1", kLost = "_2";

bool EndsInAny(std::string_view name, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings,
                               [&](std::string_view ending) { return name.ends_with(ending); });
}

bool IsKnockout(std::string_view matchType) {
    return EndsInAny(matchType, {"_QF", "_SF", "_F", "_E"});
}

Names Entries(std::string_view list) {
    Names entries = text::Split(list, ":");
    // The closing colon leaves an empty last piece, which would otherwise count as a match.
    std::erase(entries, "");
    return entries;
}

std::string ListOf(const Names& entries) {
    return entries.empty() ? "" : text::Join(entries, ":") + ":";
}

size_t NextMatch(const Names& entries) {
    // Stopping one short of the end gives the last entry when all are played, and 0 for an empty
    // list.
    size_t next = 0;
    while (next + 1 < entries.size() && !entries[next].ends_with(kUnplayed)) ++next;
    return next;
}

}  // namespace

std::string GetStageId(int stageNum, const Names& basicCycle, const Names& repeatingCycle) {
    // With a basic cycle of 3 and a repeating one of 2, stage 6 has index 5, and (5 - 3) % 2 = 0
    // gives the first repeating stage. The repeating cycle must not be empty once the basic one is
    // used up.
    const auto index = static_cast<size_t>(stageNum - 1);
    return index < basicCycle.size()
               ? basicCycle[index]
               : repeatingCycle.at((index - basicCycle.size()) % repeatingCycle.size());
}

bool IsTournamentStage(std::string_view stageId) {
    return EndsInAny(stageId, {"_TP", "_TC"});
}

bool IsSeriesStage(std::string_view stageId) {
    // Seven characters leave no room between prefix and ending: "ODIS_TC" passes, "ODIS2_TC" does
    // not.
    return IsTournamentStage(stageId) && stageId.size() == 7 &&
           (stageId.starts_with("ODIS") || stageId.starts_with("T20S"));
}

int GetLeagueMatchesCount(const Names& matchTypes) {
    return static_cast<int>(std::ranges::find_if(matchTypes, IsKnockout) - matchTypes.begin());
}

std::string GetTournamentMatchType(std::string_view fixture, const Names& matchTypes) {
    return matchTypes.at(NextMatch(Entries(fixture)));
}

bool IsTournamentComplete(std::string_view stageId, std::string_view fixture,
                          const Names& matchTypes) {
    const Names entries = Entries(fixture);
    const int leagueMatches = GetLeagueMatchesCount(matchTypes);
    int played = 0, won = 0;
    for (size_t i = 0; i < std::min(entries.size(), matchTypes.size()); ++i) {
        const std::string& type = matchTypes[i];
        if (entries[i].ends_with(kLost) && (IsKnockout(type) || type.ends_with("_Q2"))) return true;
        // The underscore matters: "_QF" and "_SF" do not end in "_F", so winning those goes on to
        // the next match.
        if (entries[i].ends_with(kWon) && type.ends_with("_F")) return true;
        played += !entries[i].ends_with(kUnplayed);
        won += entries[i].ends_with(kWon);
    }
    // Equal counts mean the league part has just ended. A series stops there; a tournament stops
    // if under half were won: of 5 matches, 2 wins end it (4 < 5) and 3 do not.
    return !entries.empty() && played == leagueMatches &&
           (IsSeriesStage(stageId) || won * 2 < leagueMatches);
}

std::string GetUpdatedResultInStageFixture(std::string_view fixture, std::string_view opponentId,
                                           std::string_view resultCode) {
    Names entries = Entries(fixture);
    if (!entries.empty())
        entries[NextMatch(entries)] = fmt::format("{}_{}", text::Upper(opponentId), resultCode);
    return ListOf(entries);
}

std::string GetTournamentsWonList(std::string_view tournamentsList, std::string_view stageId) {
    // A league is one trophy, whether it was won as a player or as the captain.
    const bool isLeague =
        stageId.starts_with("MPL_") || stageId.starts_with("CSL_") || stageId.starts_with("ICL_");
    if (isLeague) stageId.remove_suffix(3);
    Names entries = Entries(tournamentsList);
    for (std::string& entry : entries) {
        const Names halves = text::Split(entry, "=");
        // The name need only begin with the stage, which is how a shortened league name finds its
        // entry. Entries that are not "name=count" stay as they are.
        if (halves.size() != 2 || !text::Upper(text::Trim(halves[0])).starts_with(stageId))
            continue;
        entry = fmt::format("{}={}", halves[0], text::ToInt(halves[1]).value_or(0) + 1);
    }
    return ListOf(entries);
}

MatchPlayer SettleRole(std::vector<MatchPlayer>& squad, bool MatchPlayer::* role,
                       int careerBattingOrder) {
    // A single holder keeps the role, even if he is not the career player.
    if (careerBattingOrder > 0 && std::ranges::count(squad, true, role) > 1) {
        for (MatchPlayer& player : squad)
            player.*role = player.*role && player.battingOrder == careerBattingOrder;
    }
    const auto holder = std::ranges::find(squad, true, role);
    if (holder != squad.end()) return *holder;
    // Reached when nobody holds the role, or when the career player was not among several holders.
    // The squad needs at least two players.
    squad.at(1).*role = true;
    return squad[1];
}

}  // namespace game::career
