#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/xml.h"

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/multiplayer/records/opponent_team.h"

namespace game {

struct UserPlayerCard;

/// Builds the two sides of a match from the user's cards and the opponent's. Sides are small, and
/// either may lack a captain or a keeper; that record is then empty.
class XMLGamePlayers : public Behaviour {
public:
    using Player = MatchPlayer;
    using Team = MatchTeam;

    Team MyTeam, OpponentTeam;
    /// After a build these are the lists of the two teams.
    PlayerList MyTeamPlayers = MakePlayerList(), OpponentTeamPlayers = MakePlayerList();
    PlayerList MyTeamFullSquad = MakePlayerList(), OpponentTeamFullSquad = MakePlayerList();
    Player playerTeamCaptain, playerTeamWicketKeeper, opponentTeamCaptain, opponentTeamWicketKeeper;
    /// In batting order: "3;7;12;".
    std::string playerTeamPlayerIds, opponentTeamPlayerIds;
    std::string lastUsedPlayerTeam, lastUsedOpponentTeam;
    std::string xmlRootName = "groups/teams";
    bool isAuctionMode = false;
    std::vector<OppoFinalTeam_FYRLive> _oppoFinalData;

    // The team database of the single-player game (xml_game_players_database.cpp). Every query
    // that loads reads the saved copy, or the built-in asset if there is none, and rewrites the
    // copy; every edit rewrites it. All of them throw on a missing built-in asset.

    /// The built-in asset and the name of its saved copy, in formats without one of their own.
    std::string XMLFile = "fyrteams_20Nov2019";
    /// Those of formats 15 and 23.
    std::string ChallengesXMLFile = "fyrchallenges_teams", MyCareerXMLFile = "fyrcareer_teams";
    /// Decrypted after every load and every save.
    xml::Element xmlDoc;
    std::string textXml;
    /// By team type, then by team id. Empty until GetTeamsList has built it.
    OrderedMap<std::string, OrderedMap<std::string, Team>> teams;

    /// A saved copy that can't be read, decrypted or queried is logged and replaced by the
    /// built-in asset.
    void LoadXMLFromAssest();
    std::filesystem::path getPath() const;
    /// The copy's name within the data folder.
    std::string SavedCopyName() const;
    /// The Triple-DES key of a pass phrase: the MD5 digest of its UTF-16 bytes.
    static std::string CreateDES(std::string_view key);
    /// Both throw crypto::XmlEncryptionError.
    static void Decrypt(xml::Element& doc, std::string_view alg, std::string_view keyName);
    static void Encrypt(xml::Element& doc, std::string_view elementToEncrypt, std::string_view alg,
                        std::string_view keyName);
    const xml::Element& GetXmlDocument() const { return xmlDoc; }
    std::vector<std::string> GetTeamTypesList();
    /// Throws on a team type or a team id that comes twice.
    const OrderedMap<std::string, OrderedMap<std::string, Team>>& GetTeamsList();
    std::vector<Team> GetTeamsFromTeamType(std::string_view teamType) const;
    /// The empty record if there is none.
    Team GetTeam(std::string_view teamType, std::string_view teamId) const;
    std::string GetTeamNameFromId(std::string_view teamType, std::string_view teamId) const;
    /// Also the user's full squad, captain and keeper; empty for a team that is not there.
    PlayerList LoadTeamSquadFromTeamType(const std::string& teamType, const std::string& teamId);
    /// The same for the opponent's side.
    PlayerList LoadOpponentSquadFromTeamType(const std::string& teamType,
                                             const std::string& teamId);
    /// Throws, before saving, on a player of the team who has no record in it.
    void SaveTeamToXML(const Team& team);
    /// The edits rebuild the side's full squad from the database after saving.
    void UpdatePlayerBattingOrder(bool isPlayerTeam, const std::string& teamId,
                                  const Player& playerObj, int newBattingOrder);
    void SaveEditedPlayerInfo(bool isPlayerTeam, const std::string& teamId, const Player& playerObj,
                              const Player& newPlayerObj, bool isDressingRoom);
    /// Neither saves.
    void CheckAndModifyDuplicateCaptains(std::string_view teamType, std::string_view teamId,
                                         int updatedPlayerId);
    void CheckAndModifyDuplicateWicketKeepers(std::string_view teamType, std::string_view teamId,
                                              int updatedPlayerId);
    static std::string GetiPhoneDocumentsPath();
    static std::string getAITeamFileName();

    /// Builds both sides. Throws if a card of the user's or the bot's is unknown or malformed.
    void LoadAllPlayers();
    /// Builds both sides from the team database of that format instead, as the squads left them:
    /// the stored team types and ids, each side's first eleven in batting order, in its own kit.
    void LoadStoredSides(int format);
    static constexpr int kElevenSize = 11;
    void SetRootName();
    void LoadCricketUISprites();
    void LoadPlayerTeamToList(const std::string& teamType);
    void LoadOpponentTeamToList(const std::string& teamType);
    /// Also prepares the opponent's rows.
    void LoadPlayerTeamData(std::vector<Player>& myPlayerList);
    void LoadOppoTeamData();
    /// Falls back on the bot's team if the other player's squad is missing or unusable.
    void LoadRealOppoTeam();
    void LoadAITeams();
    void SetFinalPlayingXIData();
    /// Works out the skills at the card's level as it stands, even if that is 0.
    static void UpdateCardLevel(UserPlayerCard& card);
    /// The players in batting order; notes the side's captain, keeper and ids.
    PlayerList GetPlayingXI(const std::vector<Player>& players, bool isPlayerTeam);

    // Among the master cards of the current mode: by `unique_id`, `name` and `id`.
    static std::optional<PlayerCard> PlayerCardWithId(std::string_view id);
    static std::optional<PlayerCard> OppoCardWithName(std::string_view name);
    static std::optional<PlayerCard> OppoCardWithID(std::string_view id);

    static Asset<Sprite> GetTeamFlag(std::string_view teamType, std::string_view teamId);
    Asset<Sprite> GetSkillSprite(float battingSkill, float bowlingSkill) const;

    /// An empty record if the squad has no such player.
    Player GetMyTeamPlayerFromId(int id) const;
    Player GetOpponentPlayerFromId(int id) const;
    Player GetPlayerTeamCaptain() const { return playerTeamCaptain; }
    Player GetOpponentTeamCaptain() const { return opponentTeamCaptain; }
    Player GetPlayerTeamWicketKeeper() const { return playerTeamWicketKeeper.Normalize(); }
    Player GetOpponentTeamWicketKeeper() const { return opponentTeamWicketKeeper.Normalize(); }
    Team GetMyCurrentTeam() const { return MyTeam; }
    Team GetMyOpponentTeam() const { return OpponentTeam; }
    PlayerList GetMyCurrentTeamPlayers() const { return MyTeamPlayers; }
    PlayerList GetMyCurrentTeamFullSquad() const { return MyTeamFullSquad; }
    PlayerList GetMyOpponentTeamPlayers() const { return OpponentTeamPlayers; }
    PlayerList GetMyOpponentFullSquad() const { return OpponentTeamFullSquad; }
    const std::string& GetPlayerTeamPlayerIds() const { return playerTeamPlayerIds; }
    const std::string& GetOpponentTeamPlayerIds() const { return opponentTeamPlayerIds; }

    void SetMyCurrentTeamPlayers(PlayerList players) { MyTeamPlayers = std::move(players); }
    void SetMyTeamFullSquad(PlayerList players) { MyTeamFullSquad = std::move(players); }
    void SetMyOpponentTeamPlayers(PlayerList players) { OpponentTeamPlayers = std::move(players); }
    void SetMyOpponentTeamFullSquad(PlayerList players) {
        OpponentTeamFullSquad = std::move(players);
    }
    void SetPlayerTeamPlayerIds(std::string ids) { playerTeamPlayerIds = std::move(ids); }
    void SetOpponentTeamPlayerIds(std::string ids) { opponentTeamPlayerIds = std::move(ids); }
    void SetPlayerTeamCaptain(const Player& player) { playerTeamCaptain = player; }
    void SetPlayerTeamWicketKeeper(const Player& player) { playerTeamWicketKeeper = player; }
    void SetOpponentTeamCaptain(const Player& player) { opponentTeamCaptain = player; }
    void SetOpponentTeamWicketKeeper(const Player& player) { opponentTeamWicketKeeper = player; }
    void SetPlayerTeamCaptainAndWicketKeeper(int capId, int wkId);
    void SetOpponentTeamCaptainAndWicketKeeper(int capId, int wkId);

    // For restoring a saved match. These throw on a captain's or keeper's id that is no number.
    void SetPlayerTeamCaptain(std::string_view id);
    void SetPlayerTeamWicketKeeper(std::string_view id);
    void SetOpponentTeamCaptain(std::string_view id);
    void SetOpponentTeamWicketKeeper(std::string_view id);
    void SetSavedPlayerTeamCaptainAndKeeper(std::string_view capId, std::string_view wkId);
    void SetSavedOpponentTeamCaptainAndKeeper(std::string_view capId, std::string_view wkId);
    void SetSavedMyTeamPlayers(std::string_view ids, std::string_view capId, std::string_view wkId);
    void SetSavedOpponentTeamPlayers(std::string_view ids, std::string_view capId,
                                     std::string_view wkId);

private:
    void NoteLastUsedTeams();
    void SetOpponentRows(std::vector<OppoFinalTeam_FYRLive> rows);
    Player MakePlayer(const UserPlayerCard& card, int battingOrder, int copyNumber,
                      const std::string& teamId) const;

    /// The path of the text asset that lists the bots' teams.
    std::string AiTeams = "AiTeams";
    OppoTeamData _oppoCardsPack;
    Asset<Sprite> spriteWicketKeeperBatsman, spriteBatsman, spriteBowler, spriteAllRounder;
    bool isChecked = false;
    int databaseFormat = 0;

    std::string ResourceName() const;
    /// The format whose database is read: the stored one, unless `LoadStoredSides` was given one.
    int DatabaseFormat() const;
    static void DressAndRate(Player& player);
    xml::Element* FindTeam(std::string_view teamType, std::string_view teamId);
    std::vector<xml::Element*> TeamGroups();
    /// Throws unless the document has the root, the elements and the numbers that the queries
    /// and edits need, and no team type, or team of a type, twice.
    void CheckLayout();
    /// Saves the document; false, with the failure logged, if that or a step of it fails.
    bool SaveXml();
    void RebuildSide(bool isPlayerTeam, const Player& playerObj, const std::string& teamId);
    PlayerList ReadDatabaseSide(const std::string& teamType, const std::string& teamId,
                                bool isPlayerTeam);

    REFLECT(XMLGamePlayers, AiTeams, XMLFile, ChallengesXMLFile, MyCareerXMLFile);
};

}  // namespace game
