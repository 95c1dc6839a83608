#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// What a match of a cup of the tournament list is played with, once the cup is unlocked: the
/// team types its two sides come from, and the overs and difficulties its set-up offers. A cup's
/// match goes the quick match's way, from its own set-up scene to the ground and the squads.
struct CupRules {
    int format = 0;
    std::span<const std::string> teamTypes;
    std::span<const int> overs, difficulties;
    /// The teams of those types that play it, by id; empty for every one of them.
    std::span<const std::string_view> sides = {};

    /// The rules of a cup that can be unlocked; none for any other format.
    static const CupRules* Find(int format);
};

}  // namespace game
