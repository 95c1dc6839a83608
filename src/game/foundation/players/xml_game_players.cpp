/*
 * Turns card records into the two line-ups of a match. The user's saved cards and the opponent's
 * rows are looked up among the master cards, given the skills of their level and made into
 * `MatchPlayer` records. The order matters: the role icons are loaded first because `MakePlayer`
 * copies them, and the user's side comes before the opponent's because loading it also prepares
 * `_oppoFinalData`, from which the opponent's side is built.
 */
#include "game/foundation/players/xml_game_players.h"

#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;
using Rows = std::vector<OppoFinalTeam_FYRLive>;

constexpr auto kMyTeamId = "IND", kOpponentTeamId = "AUS", kTeamType = "ODI";
/// From this skill on a player counts as a batsman, or a bowler.
constexpr float kRoleSkill = 50;

// The store is asked on each call, so a lookup follows the card set in use at that moment.
const std::vector<PlayerCard>& MasterCards() {
    const Ref store = DataBankManager::Instance();
    return store->MasterCards(store->CanUseVRDPlayerCards());
}

// Makes a failed lookup an exception that names the id, so no side is built with an empty card.
PlayerCard Known(std::optional<PlayerCard> card, std::string_view id) {
    if (!card) throw std::runtime_error(fmt::format("the configuration has no card {}", id));
    return std::move(*card);
}

/// The 2 of "Velkar#2", which tells two copies of a card apart.
int CopyNumber(std::string_view cardName) {
    // A name without a number after its last "#", such as plain "Velkar", gives 0, which
    // `PlayerId` takes as no copy.
    return text::ToInt(text::Split(cardName, "#").back()).value_or(0);
}

/// The card's id followed by the copy number, if there is one and the whole fits.
int PlayerId(const PlayerCard& card, int copyNumber) {
    // Card "12" with copy number 2 becomes 122, and with 0 it stays 12. An id that doesn't start
    // with a number makes `stoi` throw.
    const int id = std::stoi(card.id);
    return copyNumber > 0 ? text::ToInt(fmt::format("{}{}", id, copyNumber)).value_or(id) : id;
}

/// None if the text is unreadable, or names no card or an unknown one.
std::optional<Rows> ReadSquad(std::string_view squadText) {
    const auto squad = json::TryRead<PlayerTeam>(squadText);
    if (!squad || squad->playingIV.empty()) return std::nullopt;
    Rows rows;
    for (const SaveCardData& card : squad->playingIV) {
        const std::optional<PlayerCard> master = XMLGamePlayers::PlayerCardWithId(card.cardId);
        // One unknown card rejects the whole squad, so the caller never gets a side with gaps.
        if (!master) return std::nullopt;
        // The squad names cards by `unique_id`, but the row keeps the master's `id`, which
        // `LoadOppoTeamData` looks up later. The level goes in as text and is parsed back there.
        rows.push_back({card.orva_id, card.name, card.asset_url, card.cardProperties.jersey,
                        master->id, std::to_string(card.cardProperties.currentLevel)});
    }
    return rows;
}

}  // namespace

REGISTER(XMLGamePlayers);

void XMLGamePlayers::LoadAllPlayers() {
    SetRootName();
    LoadCricketUISprites();
    // Must run before the opponent's side is loaded, as it fills the rows which that step reads.
    LoadPlayerTeamToList(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, kTeamType));
    LoadOpponentTeamToList(
        Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, kTeamType));
}

void XMLGamePlayers::SetRootName() {
    isAuctionMode = GameData::MatchFormat() == GameData::kFormatAuction;
    xmlRootName = isAuctionMode ? "teams" : "groups/teams";
}

void XMLGamePlayers::LoadCricketUISprites() {
    spriteWicketKeeperBatsman = Asset<Sprite>::Find("sprites/ui_icons/ui_wicketkeeper_batsman");
    spriteBatsman = Asset<Sprite>::Find("sprites/ui_icons/ui_batsman");
    spriteBowler = Asset<Sprite>::Find("sprites/ui_icons/ui_bowler");
    spriteAllRounder = Asset<Sprite>::Find("sprites/ui_icons/ui_all_rounder");
}

void XMLGamePlayers::NoteLastUsedTeams() {
    lastUsedPlayerTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM);
    lastUsedOpponentTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM);
}

// Both sides are built in batting order, so their squads need no sorting.
void XMLGamePlayers::LoadPlayerTeamToList(const std::string& teamType) {
    NoteLastUsedTeams();
    // A new list rather than a cleared one: the old one may still be shared with a `Team` or a
    // full squad, which would be emptied with it.
    MyTeamPlayers = MakePlayerList();
    LoadPlayerTeamData(*MyTeamPlayers);
    // The full squad takes over the list just filled before `MyTeamPlayers` moves on to the one
    // from `GetPlayingXI`.
    MyTeamFullSquad = MyTeamPlayers;
    MyTeamPlayers = GetPlayingXI(*MyTeamFullSquad, true);
    // The team and `MyTeamPlayers` point to the same list, so a change made through one shows in
    // the other. Fields not named here, such as the name and flag, go back to their defaults.
    MyTeam = {.id = kMyTeamId, .teamType = teamType, .players = MyTeamPlayers};
}

void XMLGamePlayers::LoadOpponentTeamToList(const std::string& teamType) {
    NoteLastUsedTeams();
    // `LoadOppoTeamData` appends to this member, so it has to be a new, empty list by then.
    OpponentTeamPlayers = MakePlayerList();
    LoadOppoTeamData();
    OpponentTeamFullSquad = OpponentTeamPlayers;
    OpponentTeamPlayers = GetPlayingXI(*OpponentTeamFullSquad, false);
    OpponentTeam = {.id = kOpponentTeamId, .teamType = teamType, .players = OpponentTeamPlayers};
}

// Chooses the source of the opponent's rows first, then builds the user's players from the saved
// cards in their stored order.
void XMLGamePlayers::LoadPlayerTeamData(std::vector<Player>& myPlayerList) {
    if (GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer) {
        LoadRealOppoTeam();
    } else {
        LoadAITeams();
    }
    int position = 0;
    for (const SaveCardData& saved :
         DataBankManager::Instance()->GetInterfaceTournamentType().GetMyTeam()) {
        UserPlayerCard card(saved);
        card.playerCard = Known(PlayerCardWithId(saved.cardId), saved.cardId);
        // The first saved card is the captain, whatever the master card says. `position` is still
        // 0 here and is raised when the player is made, so the captain bats at 1.
        card.playerCard->captain = position == 0 ? "Yes" : "No";
        // Has to come after the master card is set and before `MakePlayer`, which copies the
        // skills worked out here.
        UpdateCardLevel(card);
        myPlayerList.push_back(
            MakePlayer(card, ++position, CopyNumber(saved.name), kMyTeamId).Normalize());
    }
}

// Builds one player for each prepared row, in row order, which becomes the batting order. An
// unknown card or a level that is no number throws and leaves the list partly filled.
void XMLGamePlayers::LoadOppoTeamData() {
    const bool isPerson = GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer;
    int position = 0;
    for (const OppoFinalTeam_FYRLive& row : _oppoFinalData) {
        UserPlayerCard card;
        card.playerCard = Known(
            DataBankManager::Instance()->PlayerCardWithFormattedId(row.PlayerId), row.PlayerId);
        card.properties = {.currentLevel = std::stoi(row.PlayerLevel), .jersey = row.jersey};
        UpdateCardLevel(card);
        // Copy numbers are read only from another person's squad; a bot's player keeps the plain
        // card id.
        OpponentTeamPlayers->push_back(MakePlayer(
            card, ++position, isPerson ? CopyNumber(row.orva_Name) : 0, kOpponentTeamId));
    }
}

void XMLGamePlayers::LoadRealOppoTeam() {
    const std::string squadText = Prefs::GetString(GameData::MP_OPPO_SQUAD);
    if (std::optional<Rows> rows = ReadSquad(squadText)) {
        SetOpponentRows(std::move(*rows));
        return;
    }
    // An empty text just means that no squad was stored, so only an unusable one is logged. Both
    // end with the AI team.
    if (!squadText.empty()) log::Error("The other player's squad is unusable: taking the AI team");
    LoadAITeams();
}

void XMLGamePlayers::LoadAITeams() {
    // In this mode the first call only sets the flag and keeps the rows as they are; later calls
    // go on to the preference check, as other modes do at once.
    if (GameData::matchMode == GameData::FYRLive_MatchMode::TournamentLocal && !isChecked) {
        isChecked = true;
    } else if (Prefs::GetInt(GameData::PREFS_FYR_NEW_MODE_IPL) == 0) {
        _oppoCardsPack = json::Read<OppoTeamData>(resources::ReadText(AiTeams).value_or("{}"));
        SetFinalPlayingXIData();
    }
}

void XMLGamePlayers::SetFinalPlayingXIData() {
    // The index is checked against the pack just read, so with 8 teams the ids 0 to 7 pass. An
    // empty pack rejects every id.
    if (GameData::iAITeamID < 0 || GameData::iAITeamID >= std::ssize(_oppoCardsPack.oppoteamdata)) {
        throw std::out_of_range(fmt::format("{} has no team {}", AiTeams, GameData::iAITeamID));
    }
    SetOpponentRows(DataBankManager::Instance()->GetAiTeam());
}

void XMLGamePlayers::SetOpponentRows(Rows rows) {
    // The rows are moved into the member first, so the copy for the level-over preference must be
    // written from the member and not from the parameter.
    _oppoFinalData = std::move(rows);
    Prefs::SetString(GameData::MP_OPPO_SQUAD_FOR_LEVEL_OVER,
                     json::Write(OppoTeamForLevelOver_NFT{_oppoFinalData}));
}

// Needs `playerCard` and `properties.currentLevel` to be set; `value()` throws without a master
// card. The grade supplies the start level that the calculation also takes.
void XMLGamePlayers::UpdateCardLevel(UserPlayerCard& card) {
    const PlayerCard& master = card.playerCard.value();
    card.skillProps = card_levels::SkillsAt(master, card.properties.currentLevel,
                                            card_levels::StartLevel(master.card_grade));
}

// Expects a card that has been through `UpdateCardLevel`. Career figures such as matches and runs
// aren't filled and stay 0, and a jersey number that doesn't start with digits throws.
MatchPlayer XMLGamePlayers::MakePlayer(const UserPlayerCard& card, int battingOrder, int copyNumber,
                                       const std::string& teamId) const {
    const PlayerCard& master = card.playerCard.value();
    const PlayerCurrentSkill& skills = card.skillProps;
    // Keeping wicket takes precedence over the skill figures when the icon is chosen below.
    const bool keepsWicket = master.wicketkeeper == "Yes";
    return {
        .id = PlayerId(master, copyNumber),
        .battingOrder = battingOrder,
        .country = master.country,
        .name = text::Upper(master.name),
        .unique_id = master.unique_id,
        .isCaptain = master.captain == "Yes",
        .isWicketKeeper = keepsWicket,
        .battingStyle = master.battingstyle,
        .bowlingStyle = master.bowlingstyle,
        .battingSkill = static_cast<float>(master.battingskill),
        .bowlingSkill = static_cast<float>(master.bowlingskill),
        .bowlingType = master.bowlingtype,
        .faceId = master.faceid,
        .jerseyName = master.jerseyname,
        .jerseyNum = std::stoi(master.jerseynum),
        .jersey = card.properties.jersey,
        .skillSprite = keepsWicket ? spriteWicketKeeperBatsman
                                   : GetSkillSprite(master.battingskill, master.bowlingskill),
        .teamType = kTeamType,
        .teamId = teamId,
        .bat_Spin = skills.bt_perf_spin,
        .bat_Slow = skills.bt_perf_slow,
        .bat_Medium = skills.bt_perf_med,
        .bat_Fast = skills.bt_perf_fast,
        .bat_Swing = skills.bt_perf_swing,
        .bow_Spin = skills.bow_tech_spin,
        .bow_Slow = skills.bow_tech_slow,
        .bow_Medium = skills.bow_tech_med,
        .bow_Fast = skills.bow_tech_fast,
        .bow_Swing = skills.bow_tech_swing,
        .levelNo = card.properties.currentLevel,
        .gradeVal = static_cast<int>(master.card_grade),
        .skinToneCountry = master.faceid,
        .faceHair_ID = master.facehair_id,
        .hairStyle_ID = master.hairstyle_id,
        .hairColor_ID = master.haircolor,
    };
}

std::optional<PlayerCard> XMLGamePlayers::PlayerCardWithId(std::string_view id) {
    return FindBy(MasterCards(), &Card::unique_id, id);
}
std::optional<PlayerCard> XMLGamePlayers::OppoCardWithName(std::string_view name) {
    return FindBy(MasterCards(), &Card::name, name);
}
std::optional<PlayerCard> XMLGamePlayers::OppoCardWithID(std::string_view id) {
    return FindBy(MasterCards(), &Card::id, id);
}

Asset<Sprite> XMLGamePlayers::GetTeamFlag(std::string_view teamType, std::string_view teamId) {
    // Only the type is put in lower case: "ODI" and "IND" give "sprites/teamtypes/odi/IND".
    return Asset<Sprite>::Find(
        fmt::format("sprites/teamtypes/{}/{}", text::Lower(teamType), teamId));
}

Asset<Sprite> XMLGamePlayers::GetSkillSprite(float battingSkill, float bowlingSkill) const {
    // Batting is tested first, so 30 with any bowling skill is a bowler, even a weak one. 50 and
    // 49 make a batsman, 50 and 50 an all-rounder.
    if (battingSkill < kRoleSkill) return spriteBowler;
    return bowlingSkill < kRoleSkill ? spriteBatsman : spriteAllRounder;
}

}  // namespace game
