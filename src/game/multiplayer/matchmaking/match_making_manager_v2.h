#pragma once

#include "game/multiplayer/matchmaking/match_maker.h"

namespace game {

/// Finds the opponent of a duel or a stadium match. Each player buys a ticket of their own: the
/// creator before making the room, the other after joining it.
class MatchMakingManager_v2 : public MatchMaker {
public:
    /// The first stadium matches are played against a bot that loses.
    static bool IsTutorialEnabled();
    /// Both give the ticket back; the first without a word.
    void CancelSearchPressed();
    void CancelSearch();

    void OnLobbyJoined() override;
    void OnRandomJoinFailed(platform::JoinError error, const std::string& message) override;
    void OnRoomJoined() override;
    void OnPlayerEntered(const platform::RoomPlayer& player) override;
    void OnPlayerLeft(const platform::RoomPlayer& player) override;
    void OnRoomPropertiesChanged(const platform::RoomProperties& written) override;

private:
    bool ServesCurrentMode() const override { return IsDuelOrStadium(); }
    bool UsesRatings() const override { return true; }
    std::string LobbyScene() const override;
    void OnMatchStarting() override;

    bool IsStadium() const;
    /// An empty game id asks for a new game.
    void AskForTicket(const std::string& gameId, std::optional<bool> isBot,
                      std::function<void(const GameAuth&)> action);
    void HostGame();
    void CreateRoom(GameAuth ticket);
    void JoinGame(const platform::RoomPlayer& host);
    Routine WaitForOpponent();
    void TakeBot();
    void Cancel(std::function<void()> then);

    Ref<Node> cancelSearchButton;

    REFLECT_DERIVED(MatchMakingManager_v2, MatchMaker, cancelSearchButton, CancelSearchPressed);
};

}  // namespace game
