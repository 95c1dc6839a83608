#pragma once

#include "game/multiplayer/strategies/i_tournament_type.h"

namespace game {

/// What the modes that are played with tradeable cards share.
class TradeableCardStrategy : public ITournamentType {
public:
    /// The cards' levels, weighted by grade.
    int GetMyTeamStrength() const override;
    std::optional<PlayerCard> GetMyCaptain() const override;
    int GetLevel() const override;
    int GetHighestStreak() const override;
    int GetWins() const override;
    int GetCurrentStreak() const override;
    /// A batsman and a bowler of grades that the pot allows, in the mode's jersey.
    void SetAiTeam(std::vector<OppoFinalTeam_FYRLive>& aiTeam,
                   const std::vector<std::string>& playerName,
                   const std::vector<std::string>& playerLevel) const override;
    std::vector<SaveCardData> GetMyTeam() const override;
    const std::map<int, std::vector<PlayerCard>>& GetAllGradeWiseCards() const override;

private:
    virtual std::string BotJersey(const PlayerCard& card) const = 0;
};

/// What the modes that are played with free cards share.
class FreeCardStrategy : public ITournamentType {
public:
    /// The sum of the cards' levels.
    int GetMyTeamStrength() const override;
    std::optional<PlayerCard> GetMyCaptain() const override;
    int GetLevel() const override;
    int GetHighestStreak() const override;
    int GetWins() const override;
    int GetCurrentStreak() const override;
    /// Always the same two cards.
    void SetAiTeam(std::vector<OppoFinalTeam_FYRLive>& aiTeam,
                   const std::vector<std::string>& playerName,
                   const std::vector<std::string>& playerLevel) const override;
    std::vector<SaveCardData> GetMyTeam() const override;
    const std::map<int, std::vector<PlayerCard>>& GetAllGradeWiseCards() const override;
};

/// Gives a strategy its one instance.
template <class Strategy>
struct WithInstance {
    static Strategy& Instance() {
        static Strategy instance;
        return instance;
    }
};

/// Tournaments: matched by level, rating and team strength.
class IVrd final : public TradeableCardStrategy, public WithInstance<IVrd> {
public:
    void GetCustomRoomOptions(protocol::RoomOptions& options) const override;
    std::string GetLobbyName() const override;
    std::string GetSQLLobbyFilter() const override;

private:
    std::string BotJersey(const PlayerCard& card) const override;
};

/// Duels: matched by room code, or with anyone in the lobby.
class IOneVsOne final : public TradeableCardStrategy, public WithInstance<IOneVsOne> {
public:
    void GetCustomRoomOptions(protocol::RoomOptions& options) const override;
    std::string GetLobbyName() const override;
    std::string GetSQLLobbyFilter() const override;

private:
    std::string BotJersey(const PlayerCard& card) const override;
};

/// Free tournaments: matched by level and team strength.
class INonVrd final : public FreeCardStrategy, public WithInstance<INonVrd> {
public:
    void GetCustomRoomOptions(protocol::RoomOptions& options) const override;
    std::string GetLobbyName() const override;
    std::string GetSQLLobbyFilter() const override;
};

class IPracticeMode final : public FreeCardStrategy, public WithInstance<IPracticeMode> {
public:
    std::vector<SaveCardData> GetMyTeam() const override;
    void GetCustomRoomOptions(protocol::RoomOptions& options) const override;
    std::string GetLobbyName() const override;
    std::string GetSQLLobbyFilter() const override;
};

/// Stadiums: matched with anyone at the same stadium.
class IPlaystore final : public FreeCardStrategy, public WithInstance<IPlaystore> {
public:
    int GetMMR() const;
    int GetMyTeamStrength() const override { return GetMMR(); }
    int GetHighestStreak() const override;
    int GetWins() const override;
    int GetCurrentStreak() const override;
    void SetAiTeam(std::vector<OppoFinalTeam_FYRLive>& aiTeam,
                   const std::vector<std::string>& playerName,
                   const std::vector<std::string>& playerLevel) const override;
    void GetCustomRoomOptions(protocol::RoomOptions& options) const override;
    std::string GetLobbyName() const override;
    std::string GetSQLLobbyFilter() const override;
};

}  // namespace game
