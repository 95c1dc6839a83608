#include "game/foundation/storage/classic_player.h"

#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

void ClassicPlayer::StoreGuest() {
    Prefs::SetString(kNameKey, kGuestMark);
}

bool ClassicPlayer::IsGuest() {
    return Prefs::GetString(kNameKey) == kGuestMark;
}

std::string ClassicPlayer::DisplayName() {
    const std::string name = Prefs::GetString(kNameKey);
    return name.empty() || name == kGuestMark ? kGuestName : name;
}

}  // namespace game
