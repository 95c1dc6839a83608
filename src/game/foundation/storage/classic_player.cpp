/*
 * Keeps the single-player name in the settings under two keys, a shared one and its own.
 * StoreGuest writes both, reading prefers its own, and GiveNameBack copies that one over the
 * shared one.
 */
#include "game/foundation/storage/classic_player.h"

#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

void ClassicPlayer::StoreGuest() {
    Prefs::SetString(kNameKey, kGuestMark);
    Prefs::SetString(kOwnNameKey, kGuestMark);
}

std::string ClassicPlayer::StoredName() {
    const std::string own = Prefs::GetString(kOwnNameKey);
    return own.empty() ? Prefs::GetString(kNameKey) : own;
}

bool ClassicPlayer::IsGuest() {
    return StoredName() == kGuestMark;
}

std::string ClassicPlayer::DisplayName() {
    const std::string name = StoredName();
    return name.empty() || name == kGuestMark ? kGuestName : name;
}

void ClassicPlayer::GiveNameBack() {
    // Without a copy of its own, the shared name stays as it is instead of being blanked.
    if (const std::string own = Prefs::GetString(kOwnNameKey); !own.empty())
        Prefs::SetString(kNameKey, own);
}

}  // namespace game
