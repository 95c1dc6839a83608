/*
 * Keeps the line-ups of the two sides in memory without touching the database, so the full squads
 * must have been loaded before. Captain and keeper are held in two places that are set apart: as
 * flags on the players of a side's list, and as separate copies of the two players. Ids joined by
 * semicolons carry a line-up out through GetPlayingXI and back in through the SetSaved methods,
 * which pick the players from the full squad.
 */
#include "game/foundation/players/xml_game_players.h"

#include "engine/core/text.h"
#include "game/foundation/util/find.h"

namespace game {
namespace {

int ParseId(std::string_view id) {
    if (const std::optional<int> number = text::ToInt(id)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a player's id", id));
}

MatchPlayer WithId(const PlayerList& squad, int id) {
    return FindBy(*squad, &MatchPlayer::id, id).value_or(MatchPlayer().Normalize());
}

// Copies the players out in the order of the ids, not of the squad. Ids that are no number or not
// in the squad are skipped: with 3 and 7 in the squad, "7;99;3;" gives 7 and then 3.
PlayerList Select(const PlayerList& squad, std::string_view ids) {
    PlayerList chosen = MakePlayerList();
    for (const std::string& id : text::Split(ids, ";")) {
        if (const auto player = FindBy(*squad, &MatchPlayer::id, text::ToInt(id)))
            chosen->push_back(*player);
    }
    return chosen;
}

// Sets both flags on each player, so former holders lose them. An id that matches nobody leaves
// the role empty.
void Appoint(const PlayerList& players, int captainId, int keeperId) {
    for (MatchPlayer& player : *players) {
        player.isCaptain = player.id == captainId;
        player.isWicketKeeper = player.id == keeperId;
    }
}

}  // namespace

// Uses all the players it is given; cutting them to eleven is left to the caller. The ids are
// stored in batting order with a semicolon after each, such as "3;7;12;". Without a flagged player
// the former captain or keeper record stays, which is why LoadStoredSides empties them first.
PlayerList XMLGamePlayers::GetPlayingXI(const std::vector<Player>& players, bool isPlayerTeam) {
    PlayerList ordered = MakePlayerList(players);
    std::ranges::stable_sort(*ordered, {}, &Player::battingOrder);
    std::string ids;
    for (const Player& player : *ordered) {
        if (player.isCaptain) (isPlayerTeam ? playerTeamCaptain : opponentTeamCaptain) = player;
        if (player.isWicketKeeper)
            (isPlayerTeam ? playerTeamWicketKeeper : opponentTeamWicketKeeper) = player;
        ids += fmt::format("{};", player.id);
    }
    (isPlayerTeam ? playerTeamPlayerIds : opponentTeamPlayerIds) = ids;
    return ordered;
}

MatchPlayer XMLGamePlayers::GetMyTeamPlayerFromId(int id) const {
    return WithId(MyTeamFullSquad, id);
}
MatchPlayer XMLGamePlayers::GetOpponentPlayerFromId(int id) const {
    return WithId(OpponentTeamFullSquad, id);
}

void XMLGamePlayers::SetPlayerTeamCaptainAndWicketKeeper(int capId, int wkId) {
    Appoint(MyTeam.players, capId, wkId);
}
void XMLGamePlayers::SetOpponentTeamCaptainAndWicketKeeper(int capId, int wkId) {
    Appoint(OpponentTeam.players, capId, wkId);
}

void XMLGamePlayers::SetPlayerTeamCaptain(std::string_view id) {
    playerTeamCaptain = GetMyTeamPlayerFromId(ParseId(id));
}
void XMLGamePlayers::SetPlayerTeamWicketKeeper(std::string_view id) {
    playerTeamWicketKeeper = GetMyTeamPlayerFromId(ParseId(id));
}
void XMLGamePlayers::SetOpponentTeamCaptain(std::string_view id) {
    opponentTeamCaptain = GetOpponentPlayerFromId(ParseId(id));
}
void XMLGamePlayers::SetOpponentTeamWicketKeeper(std::string_view id) {
    opponentTeamWicketKeeper = GetOpponentPlayerFromId(ParseId(id));
}

void XMLGamePlayers::SetSavedPlayerTeamCaptainAndKeeper(std::string_view capId,
                                                        std::string_view wkId) {
    SetPlayerTeamCaptain(capId);
    SetPlayerTeamWicketKeeper(wkId);
}

void XMLGamePlayers::SetSavedOpponentTeamCaptainAndKeeper(std::string_view capId,
                                                          std::string_view wkId) {
    SetOpponentTeamCaptain(capId);
    SetOpponentTeamWicketKeeper(wkId);
}

void XMLGamePlayers::SetSavedMyTeamPlayers(std::string_view ids, std::string_view capId,
                                           std::string_view wkId) {
    MyTeam.players = MyTeamPlayers = Select(MyTeamFullSquad, ids);
    SetPlayerTeamCaptainAndWicketKeeper(ParseId(capId), ParseId(wkId));
}

void XMLGamePlayers::SetSavedOpponentTeamPlayers(std::string_view ids, std::string_view capId,
                                                 std::string_view wkId) {
    OpponentTeam.players = Select(OpponentTeamFullSquad, ids);
    SetOpponentTeamCaptainAndWicketKeeper(ParseId(capId), ParseId(wkId));
}

}  // namespace game
