/*
 * Keeps the list of owned stadiums whole across three stores: the settings list, its mirror text
 * and the balance file. Load first takes the settings list, or rebuilds it with the mirror's help,
 * then adds what only the balance file names. Unlock builds on Load's result, so a repaired list
 * is what gets extended and stored. Empty strings are free slots and never count as owned.
 */
#include "game/legacy/stadiums/stadium_unlocks.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "platform/storage/prefs.h"

namespace game {

namespace {

bool Known(const std::string& id) {
    return GameData::intl_stadiumsdata.contains(id);
}

/// The stored list, or one rebuilt as `Load` says.
std::vector<std::string> StoredOrRebuilt() {
    const std::vector<std::string> stored = prefs_lists::Get(PreferenceUtility::kStadiumUnlocksKey);
    const auto unknown = [&](const std::string& id) { return !id.empty() && !Known(id); };
    // The form of IsUnlocked that takes a list is needed here; the other calls Load, which would
    // come back to this function.
    if (StadiumUnlocks::IsUnlocked(stored, GameData::FREE_STADIUM_ID) &&
        std::ranges::none_of(stored, unknown))
        return stored;
    std::vector<std::string> owned{GameData::FREE_STADIUM_ID};
    // Drops ids the catalogue lacks and repeats. If the stored list is "3", "99" and the mirror
    // "3;12", with 99 unknown, the result is the free ground, 3 and 12, then empty slots.
    const auto keep = [&](const std::string& id) {
        if (Known(id) && !StadiumUnlocks::IsUnlocked(owned, id)) owned.push_back(id);
    };
    std::ranges::for_each(stored, keep);
    std::ranges::for_each(
        engine::text::Split(platform::Prefs::GetString(StadiumUnlocks::kMirrorKey), ";"), keep);
    // The max keeps the resize from ever cutting off an owned id; it can only add empty slots.
    owned.resize(std::max(owned.size(), GameData::intl_stadiumsdata.size()));
    return owned;
}

}  // namespace

std::vector<std::string> StadiumUnlocks::Load() {
    std::vector<std::string> slots = StoredOrRebuilt();
    // The balance file keeps what was bought with its coins, so settings that started again from
    // their defaults get back every ground that it names, and hold them from now on.
    bool restored = false;
    for (const std::string& id : engine::text::Split(MyXMLPrefs::GetOwnedStadiums(), ";")) {
        // Add puts each restored id into the slots at once, so a repeat in the balance file is
        // skipped here.
        if (!Known(id) || IsUnlocked(slots, id)) continue;
        Add(slots, id);
        restored = true;
    }
    // Writes only when something came back from the balance file; a list that was merely rebuilt
    // is returned without being stored.
    if (restored) {
        engine::log::Info("The grounds owned are taken back from {}", MyXMLPrefs::XML_FILE);
        prefs_lists::Set(PreferenceUtility::kStadiumUnlocksKey, slots);
        platform::Prefs::SetString(kMirrorKey, PreferenceUtility::InServerFormat(slots));
    }
    return slots;
}

bool StadiumUnlocks::IsUnlocked(const std::vector<std::string>& slots, std::string_view id) {
    // An empty id is refused first, or it would match a free slot and count as owned.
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

void StadiumUnlocks::Unlock(const std::string& stadiumId) {
    std::vector<std::string> slots = Load();
    Add(slots, stadiumId);
    prefs_lists::Set(PreferenceUtility::kStadiumUnlocksKey, slots);
    platform::Prefs::SetString(kMirrorKey, PreferenceUtility::InServerFormat(slots));
}

}  // namespace game
