/*
 * Sets up a match against the computer as a chain of callbacks, while both sides' names and flags
 * are on show. Start connects, the connection joins the lobby, the lobby leads to a private room,
 * and the room to a request for a ticket; a good ticket starts the timed step into the match
 * scene. The steps share isOver, which the first success or failure sets, so that later callbacks
 * stop early. The road's sides must be stored before this scene opens, since the screen, the bot's
 * name and the match all take them from there.
 */
#include "game/legacy/match_road/road_opening.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/home/navigation/menu_actions.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/multiplayer/matchmaking/match_maker.h"
#include "game/multiplayer/matchmaking/mp_score_mode_manager.h"
#include "game/multiplayer/matchmaking/player_profiles.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/game_auth.h"
#include "game/session/store/data_bank_manager.h"
#include "protocol/settings.h"

namespace game {

REGISTER(RoadOpening);

void RoadOpening::Start() {
    ShowSides();
    // A line left open by the match before this one (a restart) is closed first, and the scene
    // begins again.
    if (Rooms().IsConnected()) {
        Rooms().Disconnect();
        return scenes::Load(scenes::Current());
    }
    MPScoreModeManager::PrepareMatch();
    // Only the part before the first dot is passed on, so "3.2.1" gives "3". It is set before
    // Connect, which opens the line.
    Rooms().SetAppVersion(text::Split(protocol::Settings::Current().appVersion, ".").front());
    if (!Rooms().Connect()) Fail();
}

void RoadOpening::ShowSides() {
    const auto show = [](const LegacyMatchRoad::Side& side, ui::Label& name, ui::Image& flag) {
        name.SetText(side.name);
        flag.SetSprite(XMLGamePlayers::GetTeamFlag(side.type, side.id));
    };
    show(LegacyMatchRoad::UserSide(), *userName, *userFlag);
    show(LegacyMatchRoad::ComputerSide(), *computerName, *computerFlag);
}

void RoadOpening::OnRoomServiceConnected() {
    if (isOver) return;
    player_profiles::SetUpLocalPlayer(0);
    Rooms().JoinLobby(MatchMaker::Lobby());
}

void RoadOpening::OnLobbyJoined() {
    if (isOver) return;
    // A room for one, which nobody else may join.
    platform::RoomOptions options = MatchMaker::OptionsOfRoom();
    options.maxPlayers = 1;
    options.isOpen = false;
    Rooms().CreateRoom(MatchMaker::Lobby(), options);
}

void RoadOpening::OnRoomJoined() {
    if (isOver) return;
    MatchMaker::AnnounceSelf();
    AskForTicket();
}

void RoadOpening::AskForTicket() {
    const std::string side = LegacyMatchRoad::ComputerSide().name;
    DataBankManager& store = *DataBankManager::Instance();
    // The store and the server's request are given the same name, the one that the screen shows
    // for the computer's side.
    store.SetRandomBotName(side);
    ServerManager::Instance->GameAuth(
        store.Pot()._id, "", true, side, WhileAlive(this, [this](const APIResponse& reply) {
            // The reply may come after a failure or a lost line; it is then dropped, as there is
            // no room left to play in.
            if (isOver || !Rooms().IsConnected()) return;
            const std::optional<GameAuth> ticket = json::TryRead<GameAuth>(reply.ResponseData);
            // The ticket is tested for being there before its game_id is read: a reply that can't
            // be parsed leaves it empty.
            if (reply.Error || !ticket || ticket->game_id.empty()) {
                log::Warning("No match against the computer: {}", reply.Message());
                return Fail();
            }
            // Set before the wait begins, so that no callback during it can start a second match
            // or put up the failure notice.
            isOver = true;
            MatchMaker::SetUpBotMatch(DataBankManager::Instance()->Pot(), *ticket, false, 0);
            StartRoutine(GoIntoMatch());
        }));
}

Routine RoadOpening::GoIntoMatch() {
    // The answers come at once: the sides stay up long enough to be read, as the live game's
    // opponent does once found.
    co_await RealSeconds(kSidesShownSeconds);
    // Done last before the scene loads, so that nothing in the set-up above can write over the
    // sides again.
    LegacyMatchRoad::StoreSidesForMatch();
    scenes::Load(scene_names::kLoadingMatch);
}

void RoadOpening::OnJoinFailed(platform::JoinError, const std::string& message) {
    log::Warning("The road's room was not made: {}", message);
    Fail();
}

void RoadOpening::OnDisconnected(platform::DisconnectCause cause) {
    if (cause == platform::DisconnectCause::SignedOut) {
        // Marked as over first, so that a later Fail adds no second message to the logged-out
        // popup.
        isOver = true;
        return ServerManager::Instance->ShowLoggedOutPopup();
    }
    if (cause != platform::DisconnectCause::OwnDisconnect) Fail();
}

void RoadOpening::Fail() {
    // Only the first call gets through. The flag is up before the room and the line are closed, so
    // callbacks that this brings about can't show the notice twice.
    if (std::exchange(isOver, true)) return;
    if (Rooms().InRoom()) Rooms().LeaveRoom(true);
    if (Rooms().IsConnected()) Rooms().Disconnect();
    menu::ShowNotice(kCannotStart, "NOTICE",
                     [] { menu::LeaveFor(LegacyMatchRoad::HomeScene(), true); });
}

}  // namespace game
