/*
 * Decides how a tournament may be unlocked and keeps the record of those that are. Nothing is held
 * in memory: a query reads the preferences again, and `Unlock` writes them in three forms, a list
 * of slots, a text joined with semicolons and a flag for the format. `IsUnlocked` goes by the list
 * alone. Prices, names and levels come from `GameData`, and the message builders put them into the
 * popup texts.
 */
#include "game/legacy/tournaments/tournament_unlocks.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "platform/storage/prefs.h"

namespace game {

constexpr int kGorsewick = 17, kWorldT20 = 9;

TournamentUnlocks::Rule TournamentUnlocks::RuleOf(int formatId) {
    // These two have a flag key as well, but a tap on them does not get as far as coins or a
    // level.
    if (formatId == 7 || formatId == 12) return Rule::ComingSoon;
    if (formatId == kGorsewick || formatId == kWorldT20) return Rule::Level;
    return Rule::Coins;
}

// Every id but Gorsewick gets the World Cup 20 level, so the answer has meaning only where
// `RuleOf` gives `Rule::Level`.
int TournamentUnlocks::LevelNeeded(int formatId) {
    return formatId == kGorsewick ? GameData::GWK_UNLOCK_LEVEL
                                  : GameData::WORLD_CUP_20_UNLOCK_LEVEL;
}

// Ids count from 1 and the table from 0: format 3 reads entry 2. An id outside the table costs 0,
// the same answer as for a free cup, so 0 does not tell the two apart.
int TournamentUnlocks::Price(int formatId) {
    if (formatId == kGorsewick || formatId < 1 ||
        formatId > static_cast<int>(GameData::FORMATS_UNLOCK_COST.size()))
        return 0;
    return GameData::FORMATS_UNLOCK_COST[formatId - 1];
}

std::string TournamentUnlocks::DisplayName(int formatId) {
    // The same shift by one as in `Price`, but an id without a name is not turned into a default
    // here.
    return GameData::MATCH_FORMAT_NAMES.at(formatId - 1);
}

std::vector<std::string> TournamentUnlocks::Slots() {
    // With no key stored yet the list is made up of empty strings, one for each id of
    // `FYR_TOURNAMENT_FORMAT_IDS`; it is not written back until the first `Unlock`.
    if (!platform::Prefs::HasKey(PreferenceUtility::kTournamentUnlocksKey)) {
        return std::vector<std::string>(GameData::FYR_TOURNAMENT_FORMAT_IDS.size());
    }
    return prefs_lists::Get(PreferenceUtility::kTournamentUnlocksKey);
}

bool TournamentUnlocks::IsUnlocked(int formatId) {
    const std::vector<std::string> slots = Slots();
    // Whole slots are compared as decimal text, so format 1 is not found in a slot that holds
    // "12".
    return std::ranges::find(slots, std::to_string(formatId)) != slots.end();
}

// With slots "3", "", "" and format 9, the list becomes "3", "9", "" and the text "3;9;". The id
// is not looked up first, and a second call for it would take another slot, so call this once for
// a tournament.
void TournamentUnlocks::Unlock(int formatId) {
    std::vector<std::string> slots = Slots();
    const auto empty = std::ranges::find(slots, "");
    if (empty != slots.end()) {
        *empty = std::to_string(formatId);
    } else {
        slots.push_back(std::to_string(formatId));
    }
    std::string mirror;
    for (const std::string& slot : slots) {
        if (!slot.empty()) mirror += slot + ";";
    }
    // The three writes belong together. They are not followed by a save here; that is left to the
    // caller, as in `TournamentsManager::UnlockedYesClicked`.
    prefs_lists::Set(PreferenceUtility::kTournamentUnlocksKey, slots);
    platform::Prefs::SetString(kMirrorKey, mirror);
    if (const std::string flag = FlagKey(formatId); !flag.empty()) platform::Prefs::SetInt(flag, 1);
}

// These are names of stored values: a changed spelling would lose sight of the flags already
// written. Note that format 10 has no "PREFS" in its key, so the keys cannot be built from a
// pattern.
std::string TournamentUnlocks::FlagKey(int formatId) {
    switch (formatId) {
        case 3: return "S_PREFS_MPL_UNLOCKED";
        case 4: return "S_PREFS_CSL_UNLOCKED";
        case 5: return "S_PREFS_ICL_UNLOCKED";
        case 6: return "S_PREFS_SBL_UNLOCKED";
        case 7: return "S_PREFS_CHAMPIONS_LEAGUE_UNLOCKED";
        case 8: return "S_PREFS_WORLD_CUP_50_UNLOCKED";
        case 9: return "S_PREFS_WORLD_CUP_20_UNLOCKED";
        case 10: return "S_CHAMPIONS_TROPHY_UNLOCKED";
        case 11: return "S_PREFS_ASIA_CUP_UNLOCKED";
        case 12: return "S_PREFS_KNOCKOUT_UNLOCKED";
        case kGorsewick: return "S_PREFS_GWK_UNLOCKED";
        default: return "";
    }
}

std::string TournamentUnlocks::UnlockMessage(int formatId) {
    // Answered before the price is asked for, since `Price` gives 0 for this league and the text
    // would then offer it as "FREE".
    if (formatId == kGorsewick) return "DO YOU WISH TO UNLOCK FYR GORSEWICK LEAGUE NOW?";
    const int price = Price(formatId);
    // A free cup is not offered for "0 COINS".
    const std::string cost = price == 0 ? "FREE" : fmt::format("{} COINS", price);
    return fmt::format("WOULD YOU LIKE TO UNLOCK {} FOR {}?", text::Upper(DisplayName(formatId)),
                       cost);
}

std::string TournamentUnlocks::NotEnoughMessage(int formatId) {
    return fmt::format("TO UNLOCK {} YOU NEED {} COINS...\nPLEASE GO TO STORE FOR MORE OPTIONS!",
                       text::Upper(DisplayName(formatId)), Price(formatId));
}

std::string TournamentUnlocks::LevelMessage(int formatId) {
    return fmt::format("YOU NEED TO BE IN LEVEL {} TO UNLOCK THIS TOURNAMENT!",
                       LevelNeeded(formatId));
}

}  // namespace game
