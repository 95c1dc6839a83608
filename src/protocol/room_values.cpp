/*
 * Merges and prints property tables and looks up players by number in a room's list.
 */
#include "protocol/room_values.h"

#include <fmt/format.h>

#include <algorithm>

namespace protocol {

void MergeProperties(RoomProperties& into, const RoomProperties& changes) {
    for (const auto& [key, value] : changes) into.insert_or_assign(key, value);
}

std::string ToString(const RoomValue& value) {
    // Taken out before the visit because fmt would write a bool as "true", not "True".
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

std::string ToString(const RoomProperties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", key, ToString(value));
    }
    return "{" + text + "}";
}

// Searches from the front; null if nobody has the number. The pointer leads into `players`, so
// adding or removing players can leave it dangling.
const RoomPlayer* Room::FindPlayer(int number) const {
    const auto found = std::ranges::find(players, number, &RoomPlayer::number);
    return found == players.end() ? nullptr : &*found;
}

RoomPlayer* Room::FindPlayer(int number) {
    const auto found = std::ranges::find(players, number, &RoomPlayer::number);
    return found == players.end() ? nullptr : &*found;
}

}  // namespace protocol
