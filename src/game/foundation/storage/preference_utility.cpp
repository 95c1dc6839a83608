/*
 * Keeps the progress of the single-player modes as stored settings and puts it back to its
 * starting state. Unlocked stadiums and tournaments are lists as long as their tables in the game
 * data, where an empty place unlocks nothing; the server's form of such a list is one text of ids.
 * Experience is stored twice, as a total and as the level worked out from it, so the two must
 * change together. Coins are passed on to MyXMLPrefs, which keeps them in a file of its own.
 */
#include "game/foundation/storage/preference_utility.h"

#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/prefs_lists.h"
#include "game/foundation/storage/state_savers.h"
#include "game/match/saved/match_state_saver.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;
using Ids = std::vector<std::string>;

constexpr auto kTotalXpKey = "S_PREFS_TOTAL_XPS";
constexpr auto kXpLevelKey = "PREFS_XP_LEVEL";

// The code becomes part of the setting names in ResetLeague, so changing one leaves the values
// stored under the old names behind.
struct League {
    const char* code;
    /// The key of its play-offs, where that does not follow from the code.
    const char* playoffsKey = nullptr;
};

// ClearAllXMLStates resets just the leagues listed here, so a new league needs a row.
constexpr League kLeagues[] = {{"IPL", "PREFS_PLAYOFFS_SET"},
                               {"CSL"},
                               {"ICL"},
                               {"SBL"},
                               {"GWK"},
                               {"ASIA_CUP"},
                               {"WORLD_CUP_50"},
                               {"WORLD_CUP_20"},
                               {"ODIS"},
                               {"AUCTION_IPL", "PREFS_AUCTION_PLAYOFFS_SET"},
                               {"NEWWORLDCUP50"}};

// For "CSL" this clears PREFS_NEW_CSL_STARTED, PREFS_CSL_PLAYOFFS_SET, PREFS_CSL_WINNER and
// PREFS_CSL_RUNNER. For "IPL" the second is PREFS_PLAYOFFS_SET, from its row.
void ResetLeague(const League& league) {
    Prefs::SetInt(fmt::format("PREFS_NEW_{}_STARTED", league.code), 0);
    Prefs::SetInt(
        league.playoffsKey ? league.playoffsKey : fmt::format("PREFS_{}_PLAYOFFS_SET", league.code),
        0);
    Prefs::SetString(fmt::format("PREFS_{}_WINNER", league.code), "");
    Prefs::SetString(fmt::format("PREFS_{}_RUNNER", league.code), "");
}

/// The ids, each followed by ";", of a stored text, in a list of exactly `length` places.
Ids IdsFromServer(std::string_view key, size_t length) {
    Ids ids = text::Split(Prefs::GetString(key), ";");
    // The text ends with ";", so the piece after the last one holds no id.
    ids.pop_back();
    // Fills a short list up with empty places and cuts a long one, so that it matches the game
    // data.
    ids.resize(length);
    return ids;
}

/// The first place always holds the free stadium.
void StoreStadiums(Ids ids) {
    ids.resize(GameData::intl_stadiumsdata.size());
    // Needs a table with at least one stadium, since an empty list has no front.
    ids.front() = GameData::FREE_STADIUM_ID;
    prefs_lists::Set(PreferenceUtility::kStadiumUnlocksKey, ids);
}

void Add(std::string_view key, int amount) {
    Prefs::SetInt(key, Prefs::GetInt(key) + amount);
}

}  // namespace

// The deletions come first: DeleteAll would also erase the energy, the EULA flag and the unlock
// lists written below. It takes the flag that FYRGamePrefs checks as well, so the next start
// counts as a first one.
void PreferenceUtility::ResetAllPrefs() {
    Prefs::DeleteAll();
    MyXMLPrefs::DeleteFile();
    ClearAllXMLStates();
    Prefs::SetInt("PREFS_TOTAL_ENERGY", GameData::TOTAL_ENERGY_BARS);
    Prefs::SetInt("PREFS_EULA_FIRST_TIME", 1);
    ResetAllStadiums();
    ResetAllTournaments();
}

void PreferenceUtility::ClearAllXMLStates() {
    MatchStateSaver::DeleteFile();
    CareerStateSaver::DeleteFile();
    PrefsStateSaver::DeleteFile();
    for (const League& league : kLeagues) ResetLeague(league);
    for (const char* key : {"PREFS_ODIS_CMN", "PREFS_ODIS_PW", "PREFS_ODIS_OW"})
        Prefs::SetInt(key, 0);
    Prefs::SetString("PREFS_AUCTION_IPL_PLAYER_TEAM", "");
}

void PreferenceUtility::ResetAllStadiums() {
    // The empty list grows to full length with empty places, which leaves just the free stadium
    // unlocked.
    StoreStadiums({});
}

void PreferenceUtility::ResetAllTournaments() {
    // Makes a list of empty texts, so no tournament is unlocked; unlike the stadiums, none is
    // free.
    prefs_lists::Set(kTournamentUnlocksKey, Ids(GameData::FYR_TOURNAMENT_FORMAT_IDS.size()));
}

void PreferenceUtility::UnlockAllStadiums() {
    Ids ids;
    for (const auto& [id, name] : GameData::intl_stadiumsdata) ids.push_back(id);
    prefs_lists::Set(kStadiumUnlocksKey, ids);
}

void PreferenceUtility::SetUnlockStadiumsToLocalPrefs() {
    StoreStadiums(IdsFromServer("S_UNLOCKED_STADIUM_IDS", GameData::intl_stadiumsdata.size()));
}

void PreferenceUtility::SetUnlockedTournamentsToLocalPrefs() {
    prefs_lists::Set(
        kTournamentUnlocksKey,
        IdsFromServer("S_UNLOCKED_FORMAT_IDS", GameData::FYR_TOURNAMENT_FORMAT_IDS.size()));
}

std::string PreferenceUtility::GetUnlockedStadiumIdsInServerFormat() {
    return InServerFormat(prefs_lists::Get(kStadiumUnlocksKey));
}
std::string PreferenceUtility::GetUnlockedTournamentIdsInServerFormat() {
    return InServerFormat(prefs_lists::Get(kTournamentUnlocksKey));
}
// Empty places are skipped, so {"a", "", "c"} becomes "a;c;" and a list with nothing unlocked
// becomes an empty text.
std::string PreferenceUtility::InServerFormat(std::span<const std::string> ids) {
    std::string joined;
    for (const std::string& id : ids) {
        if (!id.empty()) joined += id + ";";
    }
    return joined;
}

int PreferenceUtility::GetCurrentCoins() {
    return MyXMLPrefs::GetPrefsCoins();
}
// DeductCoins comes here with a negative amount; MyXMLPrefs keeps the balance between 0 and its
// kMostBalance.
void PreferenceUtility::AddCoins(int coins) {
    MyXMLPrefs::AddCoins(coins);
}

// The division drops the remainder: at 350 points a level, a total of 370 is level 1.
void PreferenceUtility::SetCurrentXPLevel() {
    Prefs::SetInt(kXpLevelKey, Prefs::GetInt(kTotalXpKey) / GameData::LEVEL_UP_POINTS);
}

// The level is worked out again after the total has changed, in this order, or it would lag one
// change behind. DeductXPs passes a negative amount, so a level can also be lost.
void PreferenceUtility::AddXPs(int xps) {
    Add(kTotalXpKey, xps);
    SetCurrentXPLevel();
}

int PreferenceUtility::GetCurXPLevel() {
    return Prefs::GetInt(kXpLevelKey);
}

int PreferenceUtility::GetTotalXPs() {
    return Prefs::GetInt(kTotalXpKey);
}

// Relies on the stored level matching the total: 370 points at level 1 leave 370 - 350 = 20. Code
// that writes the total without AddXPs must call SetCurrentXPLevel afterwards.
int PreferenceUtility::GetXPsIntoLevel() {
    return GetTotalXPs() - GetCurXPLevel() * GameData::LEVEL_UP_POINTS;
}

std::string PreferenceUtility::ClassicLevelName() {
    return fmt::format("CLASSIC LEVEL {}", GetCurXPLevel());
}

std::string PreferenceUtility::ClassicLevelProgress() {
    return fmt::format("{}/{} XP", GetXPsIntoLevel(), GameData::LEVEL_UP_POINTS);
}

int PreferenceUtility::GetTotalMatchesPlayed() {
    return Prefs::GetInt("S_MATCHES_PLAYED");
}
int PreferenceUtility::GetTotalMatchesWon() {
    return Prefs::GetInt("S_MATCHES_WON");
}
int PreferenceUtility::GetTotalMatchesLost() {
    return Prefs::GetInt("S_MATCHES_LOST");
}
int PreferenceUtility::GetTotalMatchesTied() {
    return Prefs::GetInt("S_MATCHES_TIED");
}
int PreferenceUtility::GetTotalTournamentsWon() {
    return Prefs::GetInt("S_TOURNAMENTS_WON");
}
int PreferenceUtility::GetTotalFours() {
    return Prefs::GetInt("S_FOURS");
}
int PreferenceUtility::GetTotalSixes() {
    return Prefs::GetInt("S_SIXERS");
}
int PreferenceUtility::GetTotalCenturies() {
    return Prefs::GetInt("S_HUNDREDS");
}
int PreferenceUtility::GetTotalDoubleCenturies() {
    return Prefs::GetInt("S_DOUBLE_HUNDREDS");
}
void PreferenceUtility::IncrementRewardVideoCount() {
    Add("S_REWARDED_ADS_WATCHED", 1);
}
void PreferenceUtility::IncrementInterstiialAdCount() {
    Add("S_INTERSTITIAL_ADS_SHOWN", 1);
}

}  // namespace game
