/*
 * Picks pots out of the three lists and orders them for display, comparing group and category
 * texts without regard to case. The getters work on copies and leave the stored lists alone.
 * Remove_NVRDTorunament edits the lists in place, and after it GetAllPlaystoreTournament finds
 * nothing to return.
 */
#include "game/tournaments/records/tournament_group.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace game {
namespace {

// `value` must be given in upper case, since only the pot's own text is converted.
std::vector<Tournament> RunningWith(std::vector<Tournament> pots, std::string Tournament::* field,
                                    std::string_view value) {
    std::erase_if(pots, [&](const Tournament& pot) {
        return pot.is_ongoing != 1 || text::Upper(pot.*field) != value;
    });
    return pots;
}

}  // namespace

std::vector<Tournament> TournamentGroup::GetAllVrdTournaments() const {
    std::vector<Tournament> pots;
    for (const auto* list : {&ongoing, &completed, &upcoming}) {
        std::ranges::copy_if(*list, std::back_inserter(pots), [](const Tournament& pot) {
            // The whole text has to match, because "NONVRD" also contains "VRD".
            return text::Upper(pot.tournamentGroupType) == "VRD";
        });
    }
    return pots;
}

void TournamentGroup::Remove_NVRDTorunament() {
    for (auto* list : {&ongoing, &upcoming, &completed}) {
        std::erase_if(*list, [](const Tournament& pot) {
            const bool isFree = text::Contains(text::Lower(pot.tournamentGroupType), "nonvrd");
            if (isFree) log::Info("Leaving out the free pot {}", pot.name);
            return isFree;
        });
    }
}

std::vector<Tournament> TournamentGroup::GetAllPlaystoreTournament() const {
    std::vector<Tournament> pots = RunningWith(ongoing, &Tournament::tournamentGroupType, "NONVRD");
    // The sort that follows is stable, so this order survives among private rooms and between
    // public rooms of equal stake.
    std::ranges::stable_sort(pots, {}, &Tournament::kitRoomLevel);
    return SortOneVsOneTournament(std::move(pots));
}

std::vector<Tournament> TournamentGroup::GetAllOneVsOneTournament() const {
    return SortOneVsOneTournament(RunningWith(ongoing, &Tournament::tournament_category, "BATTLE"));
}

std::vector<Tournament> TournamentGroup::SortOneVsOneTournament(std::vector<Tournament> pots) {
    // The partition returns its second part, the public rooms, and only that part is sorted.
    // Public 50, private 20, public 10 becomes private 20, public 10, public 50.
    const auto publicRooms = std::ranges::stable_partition(
        pots, [](const Tournament& pot) { return pot.GetOneVsOneRoomType() == RoomType::Private; });
    std::ranges::stable_sort(publicRooms, {}, &Tournament::paidAmount);
    return pots;
}

}  // namespace game
