#include "game/legacy/stadiums/stadium_unlocks.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "platform/storage/prefs.h"

namespace game {

std::vector<std::string> StadiumUnlocks::Load() {
    const std::vector<std::string> stored = prefs_lists::Get(PreferenceUtility::kStadiumUnlocksKey);
    const auto known = [](const std::string& id) {
        return GameData::intl_stadiumsdata.contains(id);
    };
    const auto unknown = [&](const std::string& id) { return !id.empty() && !known(id); };
    if (IsUnlocked(stored, GameData::FREE_STADIUM_ID) && std::ranges::none_of(stored, unknown))
        return stored;
    std::vector<std::string> owned{GameData::FREE_STADIUM_ID};
    const auto keep = [&](const std::string& id) {
        if (known(id) && !IsUnlocked(owned, id)) owned.push_back(id);
    };
    std::ranges::for_each(stored, keep);
    std::ranges::for_each(engine::text::Split(platform::Prefs::GetString(kMirrorKey), ";"), keep);
    owned.resize(std::max(owned.size(), GameData::intl_stadiumsdata.size()));
    return owned;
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
