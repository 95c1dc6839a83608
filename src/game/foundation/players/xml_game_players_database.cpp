// The team database of the single-player game: an encrypted XML document, shipped as a text asset
// and rewritten to the data folder at every load and every edit.

#include <algorithm>
#include <set>

#include "crypto/xml_encryption.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/cards/appearance/team_kit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"

namespace game {
namespace {

using crypto::XmlEncryption;
using platform::Prefs;

constexpr auto kKeyName = "yBVIHak";
constexpr auto kAuctionTeams = "ZOV_AFTER_AUCTION_TEAMS";
// ReadDatabaseSide compares the role texts exactly with kYes, so "yes" or "True" would count as
// no.
constexpr auto kYes = "Yes", kNo = "No";
constexpr auto kDefaultTeamType = "ODI";

// The load and the save both derive their key from this phrase, so a copy has to be read under the
// phrase it was written with.
std::string PassPhrase() {
    return protocol::Settings::Current().filePassPhrase;
}

/// The child that the layout requires; throws if it is missing.
xml::Element& Need(xml::Element& parent, std::string_view name) {
    for (xml::Element& child : parent.children) {
        if (child.name == name) return child;
    }
    throw std::runtime_error(fmt::format("{}: <{}> has no <{}>", parent.origin, parent.name, name));
}

const std::string& NeedText(xml::Element& parent, std::string_view name) {
    return Need(parent, name).text;
}

// Spaces around the number are trimmed, but the message quotes the text as it stood: "abc" for a
// rank gives: a rank "abc" is no whole number. Text that is no number throws rather than passing
// for 0.
int NeedInt(std::string_view text, std::string_view what) {
    const std::optional<int> value = text::ToInt(text::Trim(text));
    if (!value) throw std::runtime_error(fmt::format("{} \"{}\" is no whole number", what, text));
    return *value;
}

float NeedFloat(std::string_view text, std::string_view what) {
    const std::optional<float> value = text::ToFloat(text::Trim(text));
    if (!value) throw std::runtime_error(fmt::format("{} \"{}\" is no number", what, text));
    return *value;
}

int PlayerIdOf(const xml::Element& player) {
    return NeedInt(player.Attribute("id"), "a player's id");
}

const char* YesNo(bool yes) {
    return yes ? kYes : kNo;
}

/// As the platform writes a float: no trailing zeros, and no point for a whole number.
std::string FloatText(float value) {
    return fmt::format("{}", value);
}

// Keeps a role to one player by writing No for the others. The kept player's own text is left
// alone, so the caller has to write Yes itself, and an id that is not in the team clears the role
// for the whole team. With players 4, 7 and 9 and 7 kept, 4 and 9 get No.
void ClearRoleOfOthers(xml::Element* team, std::string_view role, int keptPlayerId) {
    if (!team) return;
    for (xml::Element& player : Need(*team, "players").children) {
        if (PlayerIdOf(player) != keptPlayerId) Need(player, role).text = kNo;
    }
}

/// Every element and number of a player that the queries and edits read or write.
void CheckPlayer(xml::Element& player) {
    // The results are dropped; these calls are here to throw. The list has to keep step with
    // ReadDatabaseSide and SaveTeamToXML: a field missing here lets a saved copy pass and then
    // fail in a query. A field added here that older copies lack makes CheckLayout reject them,
    // and the built-in database then replaces the player's edits.
    PlayerIdOf(player);
    NeedInt(player.Attribute("battingorder"), "a batting order");
    for (const char* name :
         {"name", "captain", "wicketkeeper", "battingstyle", "bowlingstyle", "bowlingtype",
          "faceid", "jerseyname", "matches_played", "matches_won", "total_runs", "high_score",
          "fours", "sixers", "fifties", "hundreds", "avg_strike_rate", "mom_awards"})
        Need(player, name);
    NeedFloat(NeedText(player, "battingskill"), "a skill");
    NeedFloat(NeedText(player, "bowlingskill"), "a skill");
    NeedInt(NeedText(player, "jerseynum"), "a shirt number");
}

// A null team gives null, so the result of FindTeam can be passed straight in and the caller tests
// once.
xml::Element* PlayerIn(xml::Element* team, int playerId) {
    if (!team) return nullptr;
    for (xml::Element& player : Need(*team, "players").children) {
        if (PlayerIdOf(player) == playerId) return &player;
    }
    return nullptr;
}

}  // namespace

// 0 means that no format has been set for the database, and the format of the match then decides.
int XMLGamePlayers::DatabaseFormat() const {
    return databaseFormat != 0 ? databaseFormat : GameData::MatchFormat();
}

std::string XMLGamePlayers::ResourceName() const {
    switch (DatabaseFormat()) {
        case GameData::kFormatChallenges: return ChallengesXMLFile;
        case GameData::kFormatAuction: return kAuctionTeams;
        case GameData::kFormatCareer: return MyCareerXMLFile;
        default: return XMLFile;
    }
}

std::string XMLGamePlayers::SavedCopyName() const {
#ifdef __ANDROID__
    // On Android the auction copy is saved as ZOV_AFTER_AUCTION_TEAMS.xml, while the asset is
    // still read without the ending. The load and the save both ask SavedCopyName, so they meet at
    // the same file.
    if (DatabaseFormat() == GameData::kFormatAuction) return std::string(kAuctionTeams) + ".xml";
#endif
    return ResourceName();
}

std::filesystem::path XMLGamePlayers::getPath() const {
    return platform::DataFiles::Path(SavedCopyName());
}

std::string XMLGamePlayers::CreateDES(std::string_view key) {
    return XmlEncryption::TripleDesKeyFromPassPhrase(key);
}

// The callers pass the key from CreateDES as alg, not the name of an algorithm. The document is
// changed in place.
void XMLGamePlayers::Decrypt(xml::Element& doc, std::string_view alg, std::string_view keyName) {
    XmlEncryption::Decrypt(doc, alg, keyName);
}

void XMLGamePlayers::Encrypt(xml::Element& doc, std::string_view elementToEncrypt,
                             std::string_view alg, std::string_view keyName) {
    XmlEncryption::Encrypt(doc, elementToEncrypt, alg, keyName);
}

// Fills xmlDoc from the saved copy or, failing that, from the built-in asset, then encrypts what
// was read and writes it back under the copy's name. Each call replaces xmlDoc, so element
// pointers from TeamGroups or FindTeam must not be kept across it, and edits not yet saved are
// lost.
void XMLGamePlayers::LoadXMLFromAssest() {
    xmlDoc = {};
    const std::string copyName = SavedCopyName();
    std::string key = CreateDES(PassPhrase());

    bool fromCopy = false;
    if (const std::optional<std::string> saved = platform::DataFiles::Read(copyName)) {
        // A copy that can't be read would otherwise stop every later load, or leave every
        // query without a team or failing on it: the built-in database then takes its place.
        try {
            xmlDoc = xml::Parse(*saved, copyName);
            Decrypt(xmlDoc, key, kKeyName);
            // The layout is checked after decryption, since the root is encrypted until then, and
            // inside the try, so that a bad layout is handled like a copy that can't be parsed.
            CheckLayout();
            fromCopy = true;
        } catch (const std::exception& error) {
            log::Error(
                "The saved team database {} can't be read, so the built-in one replaces "
                "it: {}",
                copyName, error.what());
            xmlDoc = {};
        }
    }
    try {
        if (!fromCopy) {
            const std::string resource = ResourceName();
            std::optional<std::string> asset = resources::ReadText(resource);
            if (!asset)
                throw std::runtime_error(fmt::format("there is no team database {}", resource));
            textXml = std::move(*asset);
            xmlDoc = xml::Parse(textXml, resource);
            try {
                Decrypt(xmlDoc, key, kKeyName);
            } catch (const std::exception& error) {
                log::Error("{}", error.what());
                key.assign(key.size(), '\0');
                // Returning here skips the write below, so a document that could not be decrypted
                // is not saved as the copy that later loads would try first.
                return;
            }
        }
        // A copy that can't be written leaves the plain document in use, not an encrypted one.
        xml::Element plain = xmlDoc;
        try {
            // Encrypt works on xmlDoc itself and takes the element name as a view, so the name is
            // copied out of the document first.
            const std::string root = xmlDoc.name;
            Encrypt(xmlDoc, root, key, kKeyName);
            if (!platform::DataFiles::Write(copyName, xmlDoc.Dump()))
                throw std::runtime_error("the team database could not be saved");
            Decrypt(xmlDoc, key, kKeyName);
        } catch (const std::exception& error) {
            log::Error("{}", error.what());
            xmlDoc = std::move(plain);
        }
    } catch (...) {
        // The key is overwritten with zeros on each way out: here for an exception, above for the
        // early return and below for the normal end.
        key.assign(key.size(), '\0');
        throw;
    }
    key.assign(key.size(), '\0');
}

// Walks xmlDoc along xmlRootName, one level per step. For "groups/teams" the root must be "groups"
// and the result is its "teams" children; for "teams" alone the root itself is the single group. A
// root of another name gives an empty list rather than an error. The pointers lead into xmlDoc, so
// they must not be kept past the next load or save.
std::vector<xml::Element*> XMLGamePlayers::TeamGroups() {
    const std::vector<std::string> path = text::Split(xmlRootName, "/");
    std::vector<xml::Element*> level;
    if (path.empty() || xmlDoc.name != path.front()) return level;
    level.push_back(&xmlDoc);
    for (std::size_t step = 1; step < path.size(); ++step) {
        std::vector<xml::Element*> next;
        for (xml::Element* element : level) {
            for (xml::Element& child : element->children) {
                if (child.name == path[step]) next.push_back(&child);
            }
        }
        level = std::move(next);
    }
    return level;
}

xml::Element* XMLGamePlayers::FindTeam(std::string_view teamType, std::string_view teamId) {
    for (xml::Element* group : TeamGroups()) {
        if (group->Attribute("type") != teamType) continue;
        for (xml::Element& team : group->children) {
            if (team.Attribute("id") == teamId) return &team;
        }
    }
    return nullptr;
}

void XMLGamePlayers::CheckLayout() {
    // By the format rather than by `xmlRootName`, which a screen may not have set yet.
    const char* root = DatabaseFormat() == GameData::kFormatAuction ? "teams" : "groups";
    if (xmlDoc.name != root) throw std::runtime_error(fmt::format("the document is no <{}>", root));
    std::set<std::string> types;
    for (xml::Element* group : TeamGroups()) {
        if (!types.insert(group->Attribute("type")).second)
            throw std::runtime_error("a team type comes twice");
        std::set<std::string> ids;
        for (xml::Element& team : group->children) {
            // FindTeam stops at the first match, so a second team with the same id would be out of
            // its reach, and GetTeamsList would refuse the document. Throwing here lets the
            // built-in database step in instead.
            if (!ids.insert(team.Attribute("id")).second)
                throw std::runtime_error("a team comes twice");
            Need(team, "name");
            NeedInt(NeedText(team, "battingrank"), "a rank");
            NeedInt(NeedText(team, "bowlingrank"), "a rank");
            for (xml::Element& player : Need(team, "players").children) CheckPlayer(player);
        }
    }
}

std::vector<std::string> XMLGamePlayers::GetTeamTypesList() {
    LoadXMLFromAssest();
    std::vector<std::string> types;
    for (const xml::Element* group : TeamGroups()) types.push_back(group->Attribute("type"));
    return types;
}

// Rebuilds the teams cache from a fresh load. GetTeamsFromTeamType, GetTeam and GetTeamNameFromId
// read that cache and not the document, so they see what the last call left there. The teams get
// no players here. The result refers to the member itself, so the next call changes it under the
// caller.
const OrderedMap<std::string, OrderedMap<std::string, XMLGamePlayers::Team>>&
XMLGamePlayers::GetTeamsList() {
    LoadXMLFromAssest();
    teams = {};
    for (xml::Element* group : TeamGroups()) {
        const std::string type = group->Attribute("type");
        if (teams.Find(type)) throw std::runtime_error("the team type " + type + " comes twice");
        OrderedMap<std::string, Team>& ofType = teams[type];
        for (xml::Element& element : group->children) {
            const std::string id = element.Attribute("id");
            if (ofType.Find(id))
                throw std::runtime_error(fmt::format("the team {} of {} comes twice", id, type));
            const std::string name = text::Upper(NeedText(element, "name"));
            ofType[id] = Team{.id = id,
                              .name = name,
                              .country = name,
                              .teamType = type,
                              .flag = GetTeamFlag(type, id),
                              .battingRank = NeedInt(NeedText(element, "battingrank"), "a rank"),
                              .bowlingRank = NeedInt(NeedText(element, "bowlingrank"), "a rank")};
        }
    }
    return teams;
}

std::vector<XMLGamePlayers::Team> XMLGamePlayers::GetTeamsFromTeamType(
    std::string_view teamType) const {
    std::vector<Team> found;
    if (const auto* ofType = teams.Find(teamType)) {
        for (const auto& [id, team] : *ofType) found.push_back(team);
    }
    return found;
}

XMLGamePlayers::Team XMLGamePlayers::GetTeam(std::string_view teamType,
                                             std::string_view teamId) const {
    const auto* ofType = teams.Find(teamType);
    const Team* team = ofType ? ofType->Find(teamId) : nullptr;
    return team ? *team : Team{};
}

std::string XMLGamePlayers::GetTeamNameFromId(std::string_view teamType,
                                              std::string_view teamId) const {
    return GetTeam(teamType, teamId).name;
}

// Reads one side from the database and makes it the current one for the player or the opponent. An
// unknown team does not throw: the side then has its id and type but an empty squad, and still
// replaces the former side. The players come without the kits and the bat_ and bow_ ratings, which
// DressAndRate adds.
PlayerList XMLGamePlayers::ReadDatabaseSide(const std::string& teamType, const std::string& teamId,
                                            bool isPlayerTeam) {
    LoadXMLFromAssest();
    if (!spriteBatsman) LoadCricketUISprites();
    std::vector<Player> squad;
    Player captain, keeper;
    Team side{.id = teamId, .teamType = teamType, .flag = GetTeamFlag(teamType, teamId)};
    if (xml::Element* team = FindTeam(teamType, teamId)) {
        NeedInt(NeedText(*team, "battingrank"), "a rank");
        NeedInt(NeedText(*team, "bowlingrank"), "a rank");
        const std::string country = text::Upper(NeedText(*team, "name"));
        side.name = side.country = country;
        side.battingRank = NeedInt(NeedText(*team, "battingrank"), "a rank");
        side.bowlingRank = NeedInt(NeedText(*team, "bowlingrank"), "a rank");
        for (xml::Element& element : Need(*team, "players").children) {
            Player player{
                .id = PlayerIdOf(element),
                .battingOrder = NeedInt(element.Attribute("battingorder"), "a batting order"),
                .country = country,
                .name = text::Upper(NeedText(element, "name")),
                .isCaptain = NeedText(element, "captain") == kYes,
                .isWicketKeeper = NeedText(element, "wicketkeeper") == kYes,
                .battingStyle = NeedText(element, "battingstyle"),
                .bowlingStyle = NeedText(element, "bowlingstyle"),
                .battingSkill = NeedFloat(NeedText(element, "battingskill"), "a skill"),
                .bowlingSkill = NeedFloat(NeedText(element, "bowlingskill"), "a skill"),
                .bowlingType = NeedText(element, "bowlingtype"),
                .faceId = NeedText(element, "faceid"),
                .jerseyName = NeedText(element, "jerseyname"),
                .jerseyNum = NeedInt(NeedText(element, "jerseynum"), "a shirt number"),
                .teamType = teamType,
                .teamId = team->Attribute("id"),
            };
            // A wicketkeeper gets the keeper's sprite whatever his skills. The sprite goes into
            // the player here, which is why the sprites are loaded before the loop.
            player.skillSprite = player.isWicketKeeper
                                     ? spriteWicketKeeperBatsman
                                     : GetSkillSprite(player.battingSkill, player.bowlingSkill);
            // Copied before the player is moved into the squad. If two players carry the flag, the
            // later one in the document is kept.
            if (player.isCaptain) captain = player;
            if (player.isWicketKeeper) keeper = player;
            squad.push_back(std::move(player));
        }
    }
    // A stable sort leaves players with equal batting orders as they stand in the document: orders
    // 2, 1, 2 come out as the second player, then the first, then the third.
    std::ranges::stable_sort(squad, {}, &Player::battingOrder);
    PlayerList list = MakePlayerList(std::move(squad));
    // The side, the full squad and the returned value are handles to one list, so a change to a
    // player through one shows in the others.
    side.players = list;
    if (isPlayerTeam) {
        lastUsedPlayerTeam = teamId;
        MyTeam = side;
        MyTeamFullSquad = list;
        playerTeamCaptain = captain;
        playerTeamWicketKeeper = keeper;
    } else {
        lastUsedOpponentTeam = teamId;
        OpponentTeam = side;
        OpponentTeamFullSquad = list;
        opponentTeamCaptain = captain;
        opponentTeamWicketKeeper = keeper;
    }
    return list;
}

PlayerList XMLGamePlayers::LoadTeamSquadFromTeamType(const std::string& teamType,
                                                     const std::string& teamId) {
    return ReadDatabaseSide(teamType, teamId, true);
}

PlayerList XMLGamePlayers::LoadOpponentSquadFromTeamType(const std::string& teamType,
                                                         const std::string& teamId) {
    return ReadDatabaseSide(teamType, teamId, false);
}

void XMLGamePlayers::LoadStoredSides(int format) {
    // The format and the root path are set first, because the reads below choose the file by the
    // one and walk the document by the other.
    databaseFormat = format;
    isAuctionMode = format == GameData::kFormatAuction;
    xmlRootName = isAuctionMode ? "teams" : "groups/teams";
    LoadCricketUISprites();
    const auto stored = [](const char* typeKey, const char* idKey) {
        return std::pair(Prefs::GetString(typeKey, kDefaultTeamType), Prefs::GetString(idKey));
    };
    const auto [myType, myId] =
        stored(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, GameData::PREFS_LAST_SEL_PLAYER_TEAM);
    const auto [theirType, theirId] =
        stored(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, GameData::PREFS_LAST_SEL_OPPONENT_TEAM);
    ReadDatabaseSide(myType, myId, true);
    ReadDatabaseSide(theirType, theirId, false);
    // The braces copy the handles, not the players, so DressAndRate changes the squads that the
    // members hold. It has to run before GetPlayingXI, which works on copies of the players.
    for (const PlayerList& squad : {MyTeamFullSquad, OpponentTeamFullSquad}) {
        for (Player& player : *squad) DressAndRate(player);
    }
    // The captains and keepers were read before the kits were given.
    playerTeamCaptain = opponentTeamCaptain = {};
    // GetPlayingXI fills these when it meets a flagged player, so a captain or keeper outside the
    // eleven leaves his record empty.
    playerTeamWicketKeeper = opponentTeamWicketKeeper = {};
    const auto eleven = [](const PlayerList& squad) {
        const auto end = squad->begin() + std::min<std::ptrdiff_t>(kElevenSize, std::ssize(*squad));
        return std::vector<Player>(squad->begin(), end);
    };
    // From here MyTeam.players is the eleven, a list of its own, while MyTeamFullSquad still holds
    // the whole squad.
    MyTeamPlayers = MyTeam.players = GetPlayingXI(eleven(MyTeamFullSquad), true);
    OpponentTeamPlayers = OpponentTeam.players = GetPlayingXI(eleven(OpponentTeamFullSquad), false);
}

// Changes the player in place. Without a costume for his team he keeps the jersey he had. A
// batting skill of 72.5 becomes 72.5 in each of the five bat_ values.
void XMLGamePlayers::DressAndRate(Player& player) {
    if (const std::optional<std::string> kit = TeamKit::Costume(player.teamType, player.teamId))
        player.jersey = *kit;
    // The database rates a player by one batting and one bowling skill, which stand for him
    // against every kind of bowling and with every kind of ball.
    player.bat_Spin = player.bat_Slow = player.bat_Medium = player.bat_Fast = player.bat_Swing =
        player.battingSkill;
    player.bow_Spin = player.bow_Slow = player.bow_Medium = player.bow_Fast = player.bow_Swing =
        player.bowlingSkill;
}

// Writes xmlDoc as it stands over the saved copy and returns it to plain form. A failure is logged
// and told by false, and the callers that rebuild a side test for it: the rebuild loads the file
// again, which would throw away edits that did not reach it.
bool XMLGamePlayers::SaveXml() {
    std::string key = CreateDES(PassPhrase());
    bool saved = false;
    // Kept so that a failed save leaves the edits readable rather than encrypted.
    xml::Element plain = xmlDoc;
    try {
        const std::string root = xmlDoc.name;
        Encrypt(xmlDoc, root, key, kKeyName);
        if (!platform::DataFiles::Write(SavedCopyName(), xmlDoc.Dump()))
            throw std::runtime_error("the team database could not be written");
        Decrypt(xmlDoc, key, kKeyName);
        saved = true;
    } catch (const std::exception& error) {
        log::Error("XML Error:{}", error.what());
        xmlDoc = std::move(plain);
    }
    key.assign(key.size(), '\0');
    return saved;
}

void XMLGamePlayers::RebuildSide(bool isPlayerTeam, const Player& playerObj,
                                 const std::string& teamId) {
    // The single-player screens hold sides of the database, not of the cards.
    ReadDatabaseSide(playerObj.teamType, teamId, isPlayerTeam);
}

// Writes the ranks, the unlocked mark and the career figures, not names, roles or skills. Every
// player of the team in the document needs a record in team.players; one without throws before
// SaveXml, so the file stays as it was. Records for players the document does not have are passed
// over.
void XMLGamePlayers::SaveTeamToXML(const Team& team) {
    std::map<int, const Player*> byId;
    for (const Player& player : *team.players) {
        if (!byId.emplace(player.id, &player).second)
            throw std::runtime_error(fmt::format("the player {} comes twice", player.id));
    }
    if (xml::Element* element = FindTeam(team.teamType, team.id)) {
        Need(*element, "battingrank").text = std::to_string(team.battingRank);
        Need(*element, "bowlingrank").text = std::to_string(team.bowlingRank);
        for (xml::Element& player : Need(*element, "players").children) {
            const auto record = byId.find(PlayerIdOf(player));
            if (record == byId.end())
                throw std::runtime_error(
                    fmt::format("the player {} of {} has no record", PlayerIdOf(player), team.id));
            const Player& stats = *record->second;
            player.attributes["unlocked"] = stats.unlocked ? "True" : "False";
            Need(player, "matches_played").text = std::to_string(stats.matches_played);
            Need(player, "matches_won").text = std::to_string(stats.matches_won);
            Need(player, "total_runs").text = std::to_string(stats.total_runs);
            Need(player, "high_score").text = std::to_string(stats.high_score);
            Need(player, "fours").text = std::to_string(stats.fours);
            Need(player, "sixers").text = std::to_string(stats.sixers);
            Need(player, "fifties").text = std::to_string(stats.fifties);
            Need(player, "hundreds").text = std::to_string(stats.hundreds);
            Need(player, "avg_strike_rate").text = FloatText(stats.avg_strike_rate);
            Need(player, "mom_awards").text = std::to_string(stats.mom_awards);
        }
    }
    SaveXml();
}

// Moves one player and leaves the others' orders alone, so a swap takes two calls. Between them
// two players share an order, and ReadDatabaseSide then lists them as they stand in the document.
void XMLGamePlayers::UpdatePlayerBattingOrder(bool isPlayerTeam, const std::string& teamId,
                                              const Player& playerObj, int newBattingOrder) {
    if (xml::Element* player = PlayerIn(FindTeam(playerObj.teamType, teamId), playerObj.id))
        player->attributes["battingorder"] = std::to_string(newBattingOrder);
    if (SaveXml()) RebuildSide(isPlayerTeam, playerObj, teamId);
}

// playerObj finds the element to change, while newPlayerObj names the team and the player that
// keep a role. Both have to describe the same player, or the role would be cleared in the wrong
// place. Skills and batting order are not written here.
void XMLGamePlayers::SaveEditedPlayerInfo(bool isPlayerTeam, const std::string& teamId,
                                          const Player& playerObj, const Player& newPlayerObj,
                                          bool isDressingRoom) {
    if (xml::Element* player = PlayerIn(FindTeam(playerObj.teamType, teamId), playerObj.id)) {
        Need(*player, "name").text = newPlayerObj.name;
        Need(*player, "captain").text = YesNo(newPlayerObj.isCaptain);
        Need(*player, "wicketkeeper").text = YesNo(newPlayerObj.isWicketKeeper);
        Need(*player, "battingstyle").text = newPlayerObj.battingStyle;
        Need(*player, "bowlingstyle").text = newPlayerObj.bowlingStyle;
        Need(*player, "bowlingtype").text = newPlayerObj.bowlingType;
        Need(*player, "faceid").text = newPlayerObj.faceId;
        Need(*player, "jerseynum").text = std::to_string(newPlayerObj.jerseyNum);
        Need(*player, "jerseyname").text = newPlayerObj.jerseyName;
    }
    if (newPlayerObj.isCaptain)
        CheckAndModifyDuplicateCaptains(newPlayerObj.teamType, newPlayerObj.teamId,
                                        newPlayerObj.id);
    if (newPlayerObj.isWicketKeeper)
        CheckAndModifyDuplicateWicketKeepers(newPlayerObj.teamType, newPlayerObj.teamId,
                                             newPlayerObj.id);
    // The dressing room saves the edit without a reload, so the sides in memory keep their former
    // values.
    if (SaveXml() && !isDressingRoom) RebuildSide(isPlayerTeam, playerObj, teamId);
}

void XMLGamePlayers::CheckAndModifyDuplicateCaptains(std::string_view teamType,
                                                     std::string_view teamId, int updatedPlayerId) {
    ClearRoleOfOthers(FindTeam(teamType, teamId), "captain", updatedPlayerId);
}

void XMLGamePlayers::CheckAndModifyDuplicateWicketKeepers(std::string_view teamType,
                                                          std::string_view teamId,
                                                          int updatedPlayerId) {
    ClearRoleOfOthers(FindTeam(teamType, teamId), "wicketkeeper", updatedPlayerId);
}

// Cuts five characters, then the last part of the path, and adds the Documents folder.
// "/app/Game.app/Data" becomes "/app/Game.app", then "/app", and gives "/app/Documents". A path
// under five characters gives "/Documents", and one with no slash left after the first cut is kept
// whole.
std::string XMLGamePlayers::GetiPhoneDocumentsPath() {
    std::string path = platform::DataFiles::Folder().string();
    path = path.substr(0, path.size() >= 5 ? path.size() - 5 : 0);
    return path.substr(0, std::min(path.size(), path.rfind('/'))) + "/Documents";
}

std::string XMLGamePlayers::getAITeamFileName() {
    return platform::DataFiles::Folder().string() + "/Resources/AITeamData.xml";
}

}  // namespace game
