/*
 * Publishes the user's name, kit, squad and record as room properties, and puts the opponent into
 * the stored settings and the session store. For a person, the same property names are read back
 * from the other player's table: one function keeps the whole record, another the separate
 * settings. For a bot, SetUpAIOpponentPF fills both places from a finished record and draws the
 * flag, jersey, bat and helmet itself. The record must already hold the name, level, avatar and
 * cards by then.
 */
#include "game/multiplayer/matchmaking/player_profiles.h"

#include <algorithm>
#include <map>

#include "engine/core/json_records.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/cards/appearance/bot_kits.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/match/director/match_road.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/rooms/room_client.h"
#include "platform/storage/prefs.h"

namespace game::player_profiles {
namespace {

using platform::Prefs;
using Names = std::vector<std::string>;

// Kept apart from the pairs below because they aren't copied as plain text: the avatar is checked
// and stored as a number, and the social id is stored only if the player publishes one.
constexpr auto kAvatar = "FYRLIVE_PROFILEPIC_ID", kSocialId = "FYRLIVE_FACEBOOK_ID";
constexpr int kLastAvatar = 15, kLowestRating = 1000, kHighestRating = 12000, kRatingSpread = 1000;

/// A player's property, and the stored setting that keeps the opponent's.
struct Shared {
    const char *property, *setting;
};
// Each property name serves both for publishing the user's value and for reading the other
// player's, so both clients must agree on it.
constexpr Shared kName{room_keys::kUserName, match_prefs::kOppoName};
constexpr Shared kCoins{"FYRLIVE_COINS", "MP_OPPO_COINS"};
constexpr Shared kLevel{"FYRLIVE_LEVEL", "MP_OPPO_LEVEL"};
constexpr Shared kBat{"FYRLIVE_BAT", "MP_OPPO_BAT"};
constexpr Shared kHelmet{"FYRLIVE_HELMET", "MP_OPPO_HELMET"};
constexpr Shared kJersey{"FYRLIVE_JERSEY", "MP_OPPO_JERSEY"};
constexpr Shared kFlag{"FYRLIVE_FLAG", match_prefs::kOppoFlag};
constexpr Shared kSquad{"FYRLIVE_SQUAD_DATA", GameData::MP_OPPO_SQUAD};
constexpr Shared kCaptain{"FYRLIVE_CAPTAIN", "MP_OPPO_CAPTAINID"};
constexpr Shared kTrophy{"FYRLIVE_CURRENTSTADIUM_TROPHY", "MP_OPPO_CURRENTSTADIUM_TROPHY"};

// The order matters: DrawBotBat takes neighbours in this list as near to the user's bat, and
// treats the first and last entries apart.
const Names kBats{"ROOKIE",    "WHALE", "DCS", "CM",   "S2",     "SUPERNOVA", "DON",   "BULLSEYE",
                  "RED DEVIL", "BEAT",  "5G",  "EPIC", "MASTER", "SPARKS",    "LEGEND"};
const Names kHelmets{"FYR_Armor", "FYR_Legacy", "FYR_Master_Class", "FYR_Pro_Guard",
                     "FYR_Titanium"};
// "TT" can be drawn as a rival but is not listed here, which is how DrawBotFlag recognises it.
const Names kFlags{"IN", "AU", "PK", "LK", "UK", "NZ", "ZA", "US", "BD"};

/// By the user's flag, then by the highest draw of 0 to 99 that gives the rival.
const std::map<std::string_view, std::map<int, std::string>> kRivals{
    {"IN", {{19, "PK"}, {39, "AU"}, {54, "ZA"}, {69, "UK"}, {79, "BD"}, {94, "LK"}, {99, "TT"}}},
    {"PK", {{19, "IN"}, {34, "AU"}, {44, "ZA"}, {64, "UK"}, {79, "BD"}, {94, "LK"}, {99, "TT"}}},
    {"AU", {{19, "UK"}, {39, "NZ"}, {59, "ZA"}, {74, "IN"}, {79, "BD"}, {94, "LK"}, {99, "TT"}}},
    {"UK", {{19, "AU"}, {39, "NZ"}, {59, "ZA"}, {74, "IN"}, {79, "BD"}, {94, "LK"}, {99, "TT"}}},
    {"NZ", {{19, "AU"}, {39, "UK"}, {59, "ZA"}, {74, "IN"}, {79, "BD"}, {94, "LK"}, {99, "TT"}}},
    {"BD", {{19, "IN"}, {39, "AU"}, {59, "PK"}, {74, "ZA"}, {79, "UK"}, {94, "LK"}, {99, "TT"}}},
};

DataBankManager& Store() {
    return *DataBankManager::Instance();
}

/// Both ends are included.
int Draw(int low, int high) {
    return Random().Range(low, high + 1);
}

/// -1 when it is not there.
int PlaceIn(const auto& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Half the time, or when the user's flag has no row, the given flag stays. Otherwise lower_bound
// finds the first limit not below the draw: for "IN", 19 gives "PK" and 20 gives "AU". Each row
// must end at 99, or a high draw would dereference the end of the map.
std::string PerhapsRival(std::string_view userFlag, std::string flag) {
    if (Draw(0, 9) > 4 || !kRivals.contains(userFlag)) return flag;
    return kRivals.at(userFlag).lower_bound(Draw(0, 99))->second;
}

int KnownAvatar(int index) {
    return PlayerInfoAccessTable::Instance()->AvatarSprites.contains(std::to_string(index)) ? index
                                                                                            : 0;
}

// Raises a card to the pot's minimum for its grade: a minimum of 5 and a start level of 1 give 5.
// The grade is the index into the array, so the four limits must stand in the order of CardLevel's
// values, and grades without levels leave first.
void LevelForPot(UserPlayerCard& card) {
    const CardLevel grade = card.playerCard->card_grade;
    if (!card_levels::HasLevels(grade)) return;
    const PotRestriction& limits = Store().Pot().potRestriction;
    const std::array lowest{limits.rookie.min, limits.rare.min, limits.epic.min, limits.legend.min};
    card.properties.currentLevel =
        std::max(lowest[static_cast<int>(grade)], card_levels::StartLevel(grade));
}

}  // namespace

// The rating travels only inside the JSON record, which SaveOpponentData reads on the other side;
// the separate properties feed SetUpOpponentDataPf. The match's counters and flags go out as zero,
// overwriting figures from an earlier match. A team without playing cards publishes an empty
// captain.
void SetUpLocalPlayer(int mmr) {
    const ORVA_UserData user = Store().GetUserData();
    const int level = Store().GetInterfaceTournamentType().GetLevel();
    const PlayerTeam team{Store().GetInterfaceTournamentType().GetMyTeam()};
    PlayerDataContainer profile;
    profile.Set_Profile(user.nickName, level, user.selectedAvatarProfilePic, mmr);
    profile.Set_CarData(Store().Get_TeamBat(), Store().Get_MyTeam_UPCList());

    Prefs::SetString(match_prefs::kUserName, user.nickName);
    platform::RoomClient& rooms = platform::RoomClient::Instance();
    rooms.SetNickName(user.nickName);
    rooms.SetLocalPlayerProperties({
        {kName.property, user.nickName},
        {kCoins.property, 0},
        {kLevel.property, 0},
        {kBat.property, user.startingBat},
        {kHelmet.property, user.startingHelmet},
        {kJersey.property, Store().GetMyJerseyId()},
        {kFlag.property, user.flagId},
        {kSquad.property, json::Write(team)},
        {kCaptain.property, team.playingIV.empty() ? "" : team.playingIV.front().cardId},
        {kTrophy.property, level},
        {kAvatar, std::to_string(user.selectedAvatarProfilePic)},
        {kSocialId, ""},
        {"FYRLIVE_RUNS_PER_BALL", ""},
        {"FYRLIVE_USER_ID", user._id},
        {room_keys::kScore, 0},
        {room_keys::kWicketsLost, 0},
        {room_keys::kBallsComplete, 0},
        {room_keys::kInningsComplete, 0},
        {room_keys::kForfeit, 0},
        {room_keys::kInGameScene, 0},
        {room_keys::kStadiumId, 0},
        {room_keys::kUserId, user._id},
        {PlayerDataContainer::kPropertyKey, profile.Get_Json()},
    });
}

void SaveOpponentData(const protocol::RoomPlayer& player) {
    PlayerDataContainer profile;
    profile.ConvertFromJson(
        room_keys::TextOf(player.properties, PlayerDataContainer::kPropertyKey));
    // The other client may name a picture that this one doesn't have; 0 then takes its place.
    profile.profileIndex = KnownAvatar(profile.profileIndex);
    Store().Set_OpponentPlayerData(profile);
}

void SetUpOpponentDataPf(const protocol::RoomPlayer& player) {
    const auto read = [&](const char* key) { return room_keys::TextOf(player.properties, key); };
    // A property that the player lacks is read as empty text and still written, so the previous
    // opponent's value doesn't linger.
    for (const Shared& shared :
         {kName, kCoins, kLevel, kBat, kHelmet, kJersey, kFlag, kSquad, kCaptain, kTrophy})
        Prefs::SetString(shared.setting, read(shared.property));
    if (player.properties.contains(kSocialId)) Prefs::SetString("MP_OPPO_FB_ID", read(kSocialId));
    // Missing or non-numeric text becomes 0 before the picture is looked up.
    Prefs::SetInt(match_prefs::kOppoAvatar, KnownAvatar(text::ToInt(read(kAvatar)).value_or(0)));

    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "IND");
    Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, "1");
    Prefs::SetInt(GameData::PREFS_PITCH_TYPE, 1);
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, 1);
    Prefs::SetInt("S_PREFS_TOTAL_TROPHY", Store().GetInterfaceTournamentType().GetLevel());
    // A match of another mode keeps the difficulty that its set-up chose.
    if (!MatchRoad::Current())
        Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, GameData::QUICKMATCH_DIFFICULTIES[1]);
}

// The bot is taken by value, so raising its cards' levels leaves the caller's record alone. That
// step must come before the record is stored, or the match would get cards below the pot's
// minimum.
void SetUpAIOpponentPF(PlayerDataContainer bot) {
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatScoreMode);
    Prefs::SetString(kName.setting, bot.name);
    Prefs::SetString(kLevel.setting, std::to_string(bot.xpLevel));
    Prefs::SetString(kFlag.setting, DrawBotFlag(Store().GetMyFlagId()));
    Prefs::SetString(kJersey.setting, DrawBotJersey(Store().GetMyJerseyId()));
    Prefs::SetString(kBat.setting, DrawBotBat(Store().GetMyBatId()));
    Prefs::SetString(kHelmet.setting, Random().Pick(kHelmets));
    Prefs::SetString(kCaptain.setting, std::to_string(Draw(1, 49)));
    Prefs::SetInt(match_prefs::kOppoAvatar, bot.profileIndex);
    GameData::iAIProfilePicID = bot.profileIndex;
    std::ranges::for_each(bot.oppoTeam, LevelForPot);
    Store().Set_OpponentPlayerData(bot);
}

// At level 1 a draw of -1 would give 0, so the result is held at 1.
int DrawBotLevel(int userLevel) {
    return std::max(1, userLevel + Draw(-1, 1));
}

// The remainder of 0 to 14 plus 1 gives 1 to 15. On a clash 7 becomes 8, and 15 wraps round to 1.
int DrawBotAvatar(std::string_view name, int userAvatar) {
    // Chosen by the name, so that a name met again has the same face.
    int avatar = name.empty() ? Draw(1, kLastAvatar)
                              : 1 + static_cast<int>(text::StableHash(name) % kLastAvatar);
    // The user's own face is his alone; the next one stands in for it.
    if (avatar == userAvatar) avatar = avatar % kLastAvatar + 1;
    return avatar;
}

// The clamp comes after the shift: a user at 1200 with a shift of -700 gives 500, which becomes
// 1000.
int DrawBotRating(int userRating) {
    return std::clamp(userRating + Random().Range(-kRatingSpread, kRatingSpread), kLowestRating,
                      kHighestRating);
}

// The starting flag is the user's own in two draws of ten, otherwise any listed one, and a rival
// may then replace it. A result outside kFlags gets one more chance to be replaced, so "TT" comes
// out less often but still can.
std::string DrawBotFlag(std::string_view userFlag) {
    const std::string flag =
        PerhapsRival(userFlag, Draw(0, 9) < 2 ? std::string(userFlag) : Random().Pick(kFlags));
    return Holds(kFlags, flag) ? flag : PerhapsRival(userFlag, flag);
}

// Picks from two places below the user's kit to one above, with the ends of the list drawn from
// all the others. An unknown jersey has place -1, so the draw runs from -3 to 0. A negative place
// must be redrawn from the whole list before it is used as an index; landing on the user's own
// place falls back to a random jersey id.
std::string DrawBotJersey(std::string_view userJersey) {
    const auto& kits = bot_kits::kKits;
    const int own = PlaceIn(kits, userJersey), last = std::ssize(kits) - 1;
    int place = own == 0 ? Draw(1, last) : own == last ? Draw(0, last - 1) : Draw(own - 2, own + 1);
    if (place < 0) place = Draw(0, last);
    return place == own ? GameData::GetRandomJerseyId() : std::string(kits[place]);
}

// Letter case is ignored in the comparison. If the user has no cards, there is no kit to clash
// with and a named one passes unchanged.
std::string KitApartFromTheUsers(std::string kit, std::string_view cardId) {
    const std::vector<UserPlayerCard> own = Store().Get_MyTeam_UPCList();
    const std::string userKit = own.empty() ? "" : own.front().properties.jersey;
    return text::EqualsIgnoringCase(kit, userKit) ? bot_kits::Instead(kit, cardId) : kit;
}

// With 15 bats, the first draws from places 1 to 4 and the last from 9 to 13. Between them the
// range is three below to two above: from place 13 a draw of 15 is clamped to 14, and a draw of 13
// itself moves up to 14. An unknown bat, at -1, ends at place 0 or 1.
std::string DrawBotBat(std::string_view userBat) {
    const int own = PlaceIn(kBats, userBat), last = std::ssize(kBats) - 1;
    if (own == 0) return kBats[Draw(1, 4)];
    if (own == last) return kBats[Draw(last - 5, last - 1)];
    const int place = Draw(own - 3, own + 2);
    return kBats[std::clamp(place == own ? place + 1 : place, 0, last)];
}

}  // namespace game::player_profiles
