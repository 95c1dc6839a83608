/*
 * Holds the game's fixed name tables and reads the stored match settings with a check. The stadium
 * tables are columns cut from one array while the program starts. Settings pass through a range
 * test that replaces a bad value by a fallback and logs it once a run. Helmet, hair and face names
 * become numbers by their position in a list.
 */
#include "game/foundation/config/game_data.h"

#include <limits>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

// A row here feeds six tables at once: name, day, night, afternoon, evening and dusk. The id is
// the key in each of them, so it must be unique; a repeated one would overwrite the earlier row.
struct Stadium {
    const char *id, *name, *daySky, *nightSky;
    /// Its afternoon, evening and dusk skies begin with this.
    const char* skySet = "g1";
};

// Being constexpr, the rows are ready before the tables below, which are built from them at
// start-up. Only dharmashala names its own skySet; the other rows take the default.
constexpr Stadium kStadiums[] = {
    {"4", "jaipur", "mohali_day", "jaipur_night"},
    {"22", "dubai", "mohali_day", "jaipur_night"},
    {"5", "chennai", "bangalore_day", "columbo_night"},
    {"6", "columbo", "mohali_day", "columbo_night"},
    {"15", "lords", "mohali_day", "jaipur_night"},
    {"16", "manchester", "mohali_day", "columbo_night"},
    {"17", "melbourne", "mohali_day", "jaipur_night"},
    {"20", "sharjah", "mohali_day", "columbo_night"},
    {"18", "faisalabad", "bangalore_day", "jaipur_night"},
    {"1", "bangalore", "bangalore_day", "columbo_night"},
    {"7", "delhi", "bangalore_day", "columbo_night"},
    {"10", "hyderabad", "bangalore_day", "columbo_night"},
    {"14", "kolkata", "bangalore_day", "columbo_night"},
    {"2", "pune", "bangalore_day", "columbo_night"},
    {"8", "dhaka", "bangalore_day", "columbo_night"},
    {"9", "dharmashala", "dharmashala_day", "dharmashala_night", "dharmashala"},
    {"11", "karachi", "mohali_day", "columbo_night"},
    {"19", "mumbai", "mohali_day", "columbo_night"},
    {"21", "sydney", "mohali_day", "jaipur_night"},
    {"3", "street", "bangalore_day", "jaipur_night"},
    {"12", "school", "bangalore_day", "columbo_night"},
    {"13", "club", "mountain_day", "mountain_night"},
};

// The member pointer picks the column, and the suffix is added to each value. For skySet and
// "_dusk", id "4" gives "g1_dusk" and id "9" gives "dharmashala_dusk".
GameData::NameTable StadiumColumn(const char* Stadium::* column, const std::string& suffix = "") {
    GameData::NameTable table;
    for (const Stadium& stadium : kStadiums) table[stadium.id] = stadium.*column + suffix;
    return table;
}

// The position is the result, so the order of a list passed in is part of its meaning. A name that
// is not listed gives -1; the match is exact, case included.
int IndexOf(std::initializer_list<std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

const GameData::Names GameData::MATCH_FORMAT_NAMES{"Quick Match",
                                                   "Test Series",
                                                   "Metro Premier League",
                                                   "Coastal Super League",
                                                   "Island Cricket League",
                                                   "Summer Blast League",
                                                   "Champions League Cup",
                                                   "World Cup",
                                                   "World T20 Cup",
                                                   "Champions Cup",
                                                   "Asian Cup",
                                                   "Knockout Cup",
                                                   "Super Over",
                                                   "World Tour",
                                                   "Challenges",
                                                   "Net Practise",
                                                   "Gorsewick",
                                                   "Gully Cricket",
                                                   "Auction League",
                                                   "Legends Cup",
                                                   "My Career",
                                                   "Live Events",
                                                   "My Career Match",
                                                   "Player Vs Player",
                                                   "ODI Series",
                                                   "World Cup 2019"};

const OrderedMap<std::string, GameData::TeamType> GameData::TeamTypes{
    {"ODI", TeamType::ODI},       {"TEST", TeamType::Test},  {"MPL", TeamType::MPL},
    {"CSL", TeamType::CSL},       {"ICL", TeamType::ICL},    {"SBL", TeamType::SBL},
    {"GWK", TeamType::GWK},       {"HPL", TeamType::HPL},    {"STREET", TeamType::STREET},
    {"SCHOOL", TeamType::SCHOOL}, {"CLUB", TeamType::CLUB},  {"STATE", TeamType::STATE},
    {"U19", TeamType::U19},       {"TEAMA", TeamType::TEAMA}};
// Has the same fourteen keys as TeamTypes, so a new type needs an entry in both.
const OrderedMap<std::string, int> GameData::TeamsInTeamType{
    {"ODI", 20}, {"TEST", 10},  {"MPL", 8},    {"CSL", 6},  {"ICL", 7},   {"SBL", 8}, {"GWK", 8},
    {"HPL", 7},  {"STREET", 3}, {"SCHOOL", 3}, {"CLUB", 6}, {"STATE", 6}, {"U19", 8}, {"TEAMA", 8}};
// TEST has no entry here, though the two tables above have one; a lookup must allow for that.
const GameData::NameTable GameData::TEAMTYPE_NAMES{
    {"ODI", "One Day International"},   {"MPL", "Metro Premier League"},
    {"CSL", "Coastal Super League"},    {"ICL", "Island Cricket League"},
    {"SBL", "Summer Blast League"},     {"GWK", "Gorsewick"},
    {"HPL", "Highland Premier League"}, {"STREET", "Street Teams"},
    {"SCHOOL", "School Teams"},         {"CLUB", "Club Teams"},
    {"STATE", "State Teams"},           {"U19", "U19 Teams"},
    {"TEAMA", "Internation Team A"}};
// These are keys of the tables above, not names for display.
const GameData::Names GameData::QuickMatchTeamTypes{"ODI", "HPL", "MPL", "CSL", "ICL", "SBL"};
const GameData::Names GameData::TestSeriesTeamTypes{"TEST"};

// The number of entries is also the highest difficulty that StoredDifficulty accepts, so adding
// one widens that range.
const GameData::Names GameData::DIFFICULTY_NAMES{"EASY", "MEDIUM", "HARD"};
const GameData::Names GameData::DIFFICULTIES{"Easy", "Medium", "Hard"};
const GameData::Names GameData::MATCH_TIME_NAMES{
    "DAY", "NIGHT", "OVERCAST (DAY)", "OVERCAST (NIGHT)", "AFTERNOON", "EVENING", "DUSK"};
const GameData::Names GameData::TIME{"Day", "Night", "Overcast"};
const GameData::Names GameData::PITCH_TYPE_NAMES{"GREEN", "DEAD", "DUSTY", "NORMAL"};
// Keys count from 1, while positions in MATCH_TIME_NAMES count from 0, and the overcast entries
// are worded differently: key 3 is "DAY (OVERCAST)", position 2 there is "OVERCAST (DAY)".
const OrderedMap<int, std::string> GameData::MATCHTIME_NAMES{
    {1, "DAY"},     {2, "NIGHT"}, {3, "DAY (OVERCAST)"}, {4, "NIGHT (OVERCAST)"}, {5, "AFTERNOON"},
    {6, "EVENING"}, {7, "DUSK"}};

const GameData::NameTable GameData::intl_stadiumsdata = StadiumColumn(&Stadium::name);
const GameData::NameTable GameData::intl_stadiums_day_skyboxdata = StadiumColumn(&Stadium::daySky);
const GameData::NameTable GameData::intl_stadiums_night_skyboxdata =
    StadiumColumn(&Stadium::nightSky);
// The three tables from here on share the skySet column and differ only in the suffix.
const GameData::NameTable GameData::intl_stadiums_afternoon_skyboxdata =
    StadiumColumn(&Stadium::skySet, "_afternoon");
const GameData::NameTable GameData::intl_stadiums_evening_skyboxdata =
    StadiumColumn(&Stadium::skySet, "_evening");
const GameData::NameTable GameData::intl_stadiums_dusk_skyboxdata =
    StadiumColumn(&Stadium::skySet, "_dusk");

// Positions here are not helmet ids: FYR_Armor comes first in this list, but getHelmetID gives 2
// for it.
const GameData::Names GameData::_NFT_AllHelmat{"FYR_Armor", "FYR_Legacy", "FYR_Master_Class",
                                               "FYR_Pro_Guard", "FYR_Titanium_Helmet"};

const GameData::NameTable GameData::MYCAREER_COUNTRY_NAMES{
    {"INDIA", "IND"},        {"AUSTRALIA", "AUS"},   {"ENGLAND", "ENG"},    {"PAKISTAN", "PAK"},
    {"SOUTH AFRICA", "RSA"}, {"SRI LANKA", "SL"},    {"BANGLADESH", "BAN"}, {"WEST INDIES", "WI"},
    {"AFGHANISTAN", "AFG"},  {"NETHERLANDS", "NED"}, {"NEW ZEALAND", "NZ"}};

const GameData::Names GameData::loadingTips{
    "Keep Upgrading your Players to Perform Better",
    "Play Higher Fee Stadiums to Unlock Better Cards",
    "Get Special Kit Bag for Every 30 Sixes you Hit",
    "Having more cash? Convert them to Coins",
    "Practise Perfect Timing to Hit Sixes",
    "Trophies will not be deducted if you Lose in Stadiums where your Trophy Win Count is 0",
    "Trophies will not be awarded for Win in Stadiums where your Trophy Win Count is Maximum"};

int GameData::MatchFormat() {
    // With nothing stored this is kFormatScoreMode. A stored number is passed on without a range
    // test.
    return platform::Prefs::GetInt(PREFS_MATCH_FORMAT, kFormatScoreMode);
}

namespace {

/// Screens and the sound read the same value again and again: the log has each once a run.
bool FirstTold(std::string what) {
    // Both statics last for the whole run, and the set keeps each text it was given. The lock lets
    // several threads ask at once, with just one of them told true for the same text.
    static std::mutex guard;
    static std::set<std::string> told;
    const std::lock_guard lock(guard);
    return told.insert(std::move(what)).second;
}

// Both bounds are allowed values: with 1 to 3, a stored 3 is kept and a stored 4 gives the
// fallback. The test asks whether the value is inside, so a float that is not a number fails both
// comparisons and gives the fallback too.
template <class Number>
Number InRangeOr(std::string_view key, Number stored, Number fallback, Number lowest,
                 Number highest) {
    if (stored >= lowest && stored <= highest) return stored;
    // The value is part of the text, so a different bad value under the same key is logged again,
    // while a repeated one stays quiet.
    if (FirstTold(fmt::format("{}={}", key, stored))) {
        log::Warning("The stored {} is {}, outside {} to {}: it reads as {}", key, stored, lowest,
                     highest, fallback);
    }
    return fallback;
}

}  // namespace

int GameData::StoredInRange(std::string_view key, int fallback, int lowest, int highest) {
    // A missing key is normal and gives no warning. The fallback itself is not tested against the
    // range.
    if (!platform::Prefs::HasKey(key)) return fallback;
    return InRangeOr(key, platform::Prefs::GetInt(key, fallback), fallback, lowest, highest);
}

float GameData::StoredInRange(std::string_view key, float fallback, float lowest, float highest) {
    if (!platform::Prefs::HasKey(key)) return fallback;
    return InRangeOr(key, platform::Prefs::GetFloat(key, fallback), fallback, lowest, highest);
}

namespace {

// Differs from StoredInRange in telling a value that is no whole number from one that is out of
// range, with a warning for each.
int StoredChoice(std::string_view key, int fallback, int lowest, int highest) {
    // The settings logged the value that they dropped.
    if (!platform::Prefs::HasKey(key)) return fallback;
    // Passed as the default, this number comes back when the stored value cannot be read as an
    // int. With the real fallback in its place, such a value would look like a valid choice and go
    // unreported. It must lie outside every accepted range; both callers start at 1.
    constexpr int kOtherKind = std::numeric_limits<int>::min();
    const int stored = platform::Prefs::GetInt(key, kOtherKind);
    if (stored != kOtherKind) return InRangeOr(key, stored, fallback, lowest, highest);
    // The text carries no value, since none could be read, so each key is reported once at most.
    if (FirstTold(fmt::format("{} of another kind", key)))
        log::Warning("The stored {} is no whole number: it reads as {}", key, fallback);
    return fallback;
}

}  // namespace

int GameData::StoredDifficulty() {
    // Difficulties count from 1, so the three names allow 1 to 3, and a stored 0 or 4 reads as
    // kDefaultDifficulty. The size is cast because ssize gives a wider type than int.
    return StoredChoice(PREFS_MATCH_DIFFICULTY, kDefaultDifficulty, 1,
                        static_cast<int>(std::ssize(DIFFICULTY_NAMES)));
}

int GameData::StoredOvers() {
    // A match has at least one over: a stored 0 reads as kDefaultOvers, while kMostOvers itself is
    // still accepted.
    return StoredChoice(PREFS_MATCH_OVERS, kDefaultOvers, 1, kMostOvers);
}

std::string GameData::GetRandomJerseyId() {
    return Random().Pick(_NFT_AllJerseys);
}

int GameData::getHelmetID(std::string_view helmetName) {
    // The max turns the -1 of an unknown name into 0, the id of FYR_Titanium_Helmet, so callers
    // get a usable id but cannot tell the two cases apart.
    return std::max(0, IndexOf({"FYR_Titanium_Helmet", "FYR_Master_Class", "FYR_Armor",
                                "FYR_Legacy", "FYR_Pro_Guard"},
                               helmetName));
}

int GameData::getHairStyleID(std::string_view style) {
    // Here -1 for an unknown style reaches the caller, who must test for it. Inserting a name in
    // the middle would renumber those after it: "normal_hair" is 3 because three names precede it.
    return IndexOf({"velkar_hair", "curly_hair", "hair_tail", "normal_hair", "normal_hair2",
                    "normal_hair3", "normal_hair4", "spike_different", "spike_thorley",
                    "spike_normal", "spike_velkar", "tonsure1", "tonsure2"},
                   style);
}

int GameData::getFaceStyleID(std::string_view style) {
    // Unknown styles give -1 here too. The last two names also end the hair list, with the same
    // numbers: "tonsure1" is 11 and "tonsure2" is 12 in both. Changing the length of one list
    // would break that match.
    return IndexOf({"beard", "beard_normal_1", "beard_normal_2", "stubble", "moustache",
                    "french_beard1", "french_beard2", "beard_velkar_1", "beard_velkar_2",
                    "beard_thorley", "beard_full", "tonsure1", "tonsure2"},
                   style);
}

void GameData::SetAIDifficulty(AI_DIFFICULTY) {
    aI_DIFFICULTY = AI_DIFFICULTY::AI_Competitive_Lose;
}

}  // namespace game
