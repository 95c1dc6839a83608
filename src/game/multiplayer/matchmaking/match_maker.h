#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/multiplayer/matchmaking/matchmaking_sound_controller.h"
#include "game/multiplayer/matchmaking/mp_score_mode_manager.h"
#include "game/session/net/api_response.h"
#include "game/session/records/game_auth.h"
#include "game/tournaments/records/tournament.h"
#include "platform/rooms/room_behaviour.h"

namespace game {

/// What the two matchmaking controllers share: connecting, rooms, the bot, the start of the match
/// and the popup that ends a failed search. Each switches itself off in the other's game modes.
class MatchMaker : public platform::RoomBehaviour {
public:
    /// Empty while the session's switch lets anyone meet.
    static std::string GetSQLLobbyFilter();
    void ClosePopUpAndSceneChange();

    void OnRoomServiceConnected() override;
    void OnDisconnected(platform::DisconnectCause cause) override;

protected:
    static constexpr auto kNoOpponents =
        "No Opponents found. Placing you in the priority pool. Please try again.";

    /// Duels and stadium matches are the newer controller's.
    static bool IsDuelOrStadium();
    static std::string Lobby();
    static platform::RoomOptions OptionsOfRoom();

    virtual bool ServesCurrentMode() const = 0;
    /// Whether the players' records carry their ratings.
    virtual bool UsesRatings() const = 0;
    /// Where the popup leads.
    virtual std::string LobbyScene() const = 0;

    /// Runs `action` unless the search is over by then, or the answer is a refusal, which ends it.
    ReplyCallback OnTicket(std::function<void(const GameAuth&)> action);
    static void AnnounceSelf();
    /// With the game's id and key.
    static void PublishTicket(const GameAuth& ticket);
    static void MeetOpponent(const platform::RoomPlayer& opponent);
    void StartAgainstBot(const GameAuth& ticket, bool mustLose);
    void StartAgainstPerson();
    virtual void OnMatchStarting() {}

    /// Nothing that is pending may start a match any more.
    void EndSearch();
    void LeaveService();
    void Fail(const std::string& message);

    /// A copy of the session's, from when the scene woke.
    Tournament CurrentSessionTournament;
    Ref<MPScoreModeManager> _mpScoreModeManager;
    RoutineHandle waitingForOpponent;
    bool isSearchOver = false, isMatchAgreed = false;
    /// From now on a newcomer is ignored.
    bool hasAIGameStarted = false;

private:
    void Awake() override;
    void Start() override;
    Routine StartMatch();

    Ref<MatchmakingSoundController> soundController;
    Ref<Node> genericPopUp;
    Ref<ui::Label> genericPopUpMessageText;

    REFLECT(MatchMaker, _mpScoreModeManager, soundController, genericPopUp, genericPopUpMessageText,
            ClosePopUpAndSceneChange);
};

}  // namespace game
