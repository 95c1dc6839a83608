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

    /// The lobby of the session's pot, and the options of a room in it.
    static std::string Lobby();
    static platform::RoomOptions OptionsOfRoom();
    /// Says in the room who this player is.
    static void AnnounceSelf();
    /// The settings of a match of that pot against the computer on that ticket: whether the bot
    /// means to win, and its record and cards under the opponent's keys, with the name it was
    /// given.
    static void SetUpBotMatch(const Tournament& pot, const GameAuth& ticket, bool mustLose,
                              int rating);

protected:
    static constexpr auto kNoOpponents =
        "No Opponents found. Placing you in the priority pool. Please try again.";

    /// Duels and stadium matches are the newer controller's.
    static bool IsDuelOrStadium();

    virtual bool ServesCurrentMode() const = 0;
    /// Whether the players' records carry their ratings.
    virtual bool UsesRatings() const = 0;
    /// Where the popup leads.
    virtual std::string LobbyScene() const = 0;

    /// Runs `action` unless the search is over by then, or the answer is a refusal, which ends it.
    ReplyCallback OnTicket(std::function<void(const GameAuth&)> action);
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
