#pragma once

#include <string>

namespace game {

/// Who plays the single-player game of old: the name stored under "S_CUR_USERNAME". Its title
/// screen stores the guest's mark there on every pass, so every screen of that game, its home and
/// the top bar of the others alike, names the player from here. The live game's matches store the
/// account's nickname under the same key, so the single-player game keeps a copy of its own, which
/// only it writes: that copy names the player.
class ClassicPlayer {
public:
    static constexpr auto kNameKey = "S_CUR_USERNAME";
    static constexpr auto kOwnNameKey = "S_CLASSIC_USERNAME";
    /// Stored in place of a name for a player without an account of this game.
    static constexpr auto kGuestMark = "GUEST$";
    static constexpr auto kGuestName = "GUEST";
    /// The picture (an avatar's index) that every screen of that game shows its player with, its
    /// home's bar and the bars of its other screens (`Kit/Avatar` with index 3).
    static constexpr int kAvatar = 3;

    static void StoreGuest();
    /// The name as the single-player game stored it: its own copy, or the shared key for data of
    /// a version without that copy.
    static std::string StoredName();
    /// Only the guest's mark counts: the screens closed to guests ask nothing else.
    static bool IsGuest();
    /// "GUEST" for the guest's mark, and also when no name was ever stored.
    static std::string DisplayName();
    /// Puts the single-player game's name back under the shared key, once a live match is over.
    static void GiveNameBack();
};

}  // namespace game
