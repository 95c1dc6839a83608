#pragma once

#include <array>

#include "game/cards/records/player_card.h"
#include "game/cards/records/user_player_card.h"

namespace game {

/// The five skills of a card's role as its popup shows them: against, or with, fast, medium, slow,
/// spin and swing bowling.
struct CardSkills {
    static constexpr int kAxes = 5;
    using Values = std::array<int, kAxes>;

    Values current{}, max{};
    /// At the next level; 0 unless the user has the copies for it.
    Values next{};

    static CardSkills OfOwned(const UserPlayerCard& card);
    /// As it would start out.
    static CardSkills OfLocked(const PlayerCard& card);
    static bool HasCopiesForNextLevel(const UserPlayerCard& card);
    /// Halves go up.
    static int Get_RoundedValue(float value) { return math::FloorToInt(value + 0.5); }
};

}  // namespace game
