/*
 * Converts between saved teams and teams of full cards while keeping the order of places.
 * Arrange_Team completes each saved card through Complete and sorts it by skill into the front or
 * the bowlers behind it; ToSaved goes the other way. The remaining methods work on the saved form
 * and rely on the batsman's entry being first.
 */
#include "game/cards/screen/team_layout.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

std::optional<UserPlayerCard> TeamLayout::Complete(const SaveCardData& saved, bool isVRD) {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    UserPlayerCard card(saved);
    card.playerCard = store->PlayerCardWithId(saved.cardId, isVRD);
    if (!card.playerCard) {
        log::Error("Captain, We got Issue Here...Null playercard :{}", saved.name);
        return std::nullopt;
    }
    card.playerCard->vrd = isVRD;
    if (isVRD) DataBankManager::Check_AuctionPlayer(*card.playerCard, saved.orva_id);
    store->Set_CurrentCardLevel(card);
    return card;
}

std::vector<UserPlayerCard> TeamLayout::Arrange_Team(const std::vector<SaveCardData>& team,
                                                     bool isVRD) {
    log::Info("Trying to Rearragnge the Team : {}", team.size());
    // The team starts with an empty front entry, so bowlers begin at place 1 even when no batsman
    // follows.
    std::vector<UserPlayerCard> places(1);
    for (const SaveCardData& saved : team) {
        if (saved.Get_Id(isVRD).empty()) {
            if (!saved.cardId.empty())
                log::Error("something is wrong here, playerId is missing in nvrd card ");
            continue;
        }
        const std::optional<UserPlayerCard> card = Complete(saved, isVRD);
        if (!card) continue;
        // Bowling skill is tested first, so a card with both skills is seated as a bowler.
        if (card->playerCard->bowlingskill > 0) {
            if (places.size() == kPlaces) {
                log::Error("We got issue here more than 3 bowler is going to add here");
                break;
            }
            places.push_back(*card);
        } else if (card->playerCard->battingskill > 0) {
            // A later batsman replaces an earlier one.
            places.front() = *card;
        }
    }
    return places;
}

std::vector<SaveCardData> TeamLayout::ToSaved(const std::vector<UserPlayerCard>& team) {
    std::vector<SaveCardData> saved;
    // Empty places are kept as empty records, so every index stays the same.
    for (const UserPlayerCard& card : team)
        saved.push_back(card.playerCard ? SaveCardData(card) : SaveCardData());
    return saved;
}

void TeamLayout::Place(std::vector<SaveCardData>& team, const std::optional<UserPlayerCard>& card,
                       int place) {
    const bool exists = place >= 0 && place < std::ssize(team);
    if (card) {
        (exists ? team[place] : team.emplace_back()) = SaveCardData(*card);
    } else if (!exists) {
        log::Error("Index is out of range while removing player from team");
    } else if (place == 0) {
        // The front is blanked, not erased, since erasing would move a bowler into the batsman's
        // place.
        team.front() = {};
    } else {
        // The bowlers close up: removing place 1 of four moves places 2 and 3 to 1 and 2.
        team.erase(team.begin() + place);
    }
}

int TeamLayout::FreeBowlerPlace(const std::vector<SaveCardData>& team) {
    // Size 0 gives 1, as place 0 is kept for the batsman; size 3 gives 3 and size 4 gives
    // kNoPlace.
    return team.size() >= kPlaces ? kNoPlace : std::max(1, static_cast<int>(team.size()));
}

bool TeamLayout::IsBatsmanPlaceFree(const std::vector<SaveCardData>& team) {
    // The saved role text decides here, not the skills.
    return team.empty() || !text::EqualsIgnoringCase(team.front().playerRole, "batsman");
}

}  // namespace game
