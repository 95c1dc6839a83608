#include "game/legacy/stadiums/stadium_unlocks.h"

#include <algorithm>

#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "platform/storage/prefs.h"

namespace game {

std::vector<std::string> StadiumUnlocks::Load() {
    return prefs_lists::Get(PreferenceUtility::kStadiumUnlocksKey);
}

bool StadiumUnlocks::IsUnlocked(const std::vector<std::string>& slots, std::string_view id) {
    return !id.empty() && std::ranges::find(slots, id) != slots.end();
}

void StadiumUnlocks::Add(std::vector<std::string>& slots, const std::string& stadiumId) {
    const auto empty = std::ranges::find(slots, std::string());
    if (empty != slots.end()) {
        *empty = stadiumId;
    } else {
        slots.push_back(stadiumId);
    }
}

std::string StadiumUnlocks::MirrorText(const std::vector<std::string>& slots) {
    std::string text;
    for (const std::string& slot : slots) {
        if (!slot.empty()) text += slot + ";";
    }
    return text;
}

void StadiumUnlocks::Unlock(const std::string& stadiumId) {
    std::vector<std::string> slots = Load();
    Add(slots, stadiumId);
    prefs_lists::Set(PreferenceUtility::kStadiumUnlocksKey, slots);
    platform::Prefs::SetString(kMirrorKey, MirrorText(slots));
}

}  // namespace game
