#pragma once

#include <optional>
#include <vector>

#include "game/cards/records/save_card_data.h"
#include "game/cards/records/user_player_card.h"

namespace game {

/// A team in memory has the batsman at place 0, or an empty card in his stead, and then up to three
/// bowlers.
class TeamLayout {
public:
    static constexpr int kPlaces = 4;
    static constexpr int kNoPlace = -1;

    /// With its master card and its skills; none if the configuration does not have the card.
    static std::optional<UserPlayerCard> Complete(const SaveCardData& saved, bool isVRD);
    /// Cards that are unknown, have no id or no skill, or have no place left are dropped.
    static std::vector<UserPlayerCard> Arrange_Team(const std::vector<SaveCardData>& team,
                                                    bool isVRD);
    static std::vector<SaveCardData> ToSaved(const std::vector<UserPlayerCard>& team);
    /// Puts a card in a place, or after the last; without a card, empties the place.
    static void Place(std::vector<SaveCardData>& team, const std::optional<UserPlayerCard>& card,
                      int place);

    static int FreeBowlerPlace(const std::vector<SaveCardData>& team);
    static bool IsBatsmanPlaceFree(const std::vector<SaveCardData>& team);
};

}  // namespace game
