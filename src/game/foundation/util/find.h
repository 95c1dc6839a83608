/*
 * Linear searches over any range, by a data member or by whole value, using ==.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

namespace game {

/// A copy of the first record whose `member` equals `wanted`: `FindBy(cards, &Card::id, "112")`.
template <std::ranges::range List, class Member, class Wanted>
std::optional<std::ranges::range_value_t<List>> FindBy(const List& records, Member member,
                                                       const Wanted& wanted) {
    const auto found =
        std::ranges::find_if(records, [&](const auto& record) { return record.*member == wanted; });
    // An empty list ends up here too. The match is returned as a copy, so it stays valid when the
    // list changes.
    if (found == std::ranges::end(records)) return std::nullopt;
    return *found;
}

// False for an empty list; stops at the first equal value.
template <std::ranges::range List, class Wanted>
bool Holds(const List& values, const Wanted& wanted) {
    return std::ranges::any_of(values, [&](const auto& value) { return value == wanted; });
}

}  // namespace game
