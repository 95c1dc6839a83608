#pragma once

#include "game/multiplayer/matchmaking/match_maker.h"

namespace game {

/// Finds the opponent of a tournament or practice match. The room comes first; once both players
/// are in it, its creator gets one ticket for the two.
class MatchMakingManager : public MatchMaker {
public:
    void OnLobbyJoined() override;
    void OnRandomJoinFailed(platform::JoinError error, const std::string& message) override;
    void OnRoomJoined() override;
    void OnPlayerEntered(const platform::RoomPlayer& player) override;
    void OnPlayerLeft(const platform::RoomPlayer& player) override;
    void OnRoomPropertiesChanged(const platform::RoomProperties& written) override;

private:
    bool ServesCurrentMode() const override { return !IsDuelOrStadium(); }
    bool UsesRatings() const override { return false; }
    std::string LobbyScene() const override;

    Routine CreateRoomWithAI();
    Routine WaitForOpponent();
    void TakeBot();

    /// The room was made for a bot.
    bool isAIGameCreated = false;

    REFLECT_DERIVED(MatchMakingManager, MatchMaker);
};

}  // namespace game
