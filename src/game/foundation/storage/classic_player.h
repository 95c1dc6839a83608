#pragma once

#include <string>

namespace game {

/// Who plays the single-player game of old: the name stored under "S_CUR_USERNAME". Its title
/// screen stores the guest's mark there on every pass, so every screen of that game, its home and
/// the top bar of the others alike, names the player from here.
class ClassicPlayer {
public:
    static constexpr auto kNameKey = "S_CUR_USERNAME";
    /// Stored in place of a name for a player without an account of this game.
    static constexpr auto kGuestMark = "GUEST$";
    static constexpr auto kGuestName = "GUEST";

    static void StoreGuest();
    /// Only the guest's mark counts: the screens closed to guests ask nothing else.
    static bool IsGuest();
    /// "GUEST" for the guest's mark, and also when no name was ever stored.
    static std::string DisplayName();
};

}  // namespace game
