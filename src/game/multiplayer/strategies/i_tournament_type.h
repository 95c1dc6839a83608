#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/cards/records/player_card.h"
#include "game/cards/records/save_card_data.h"
#include "game/multiplayer/records/opponent_team.h"

namespace protocol {
struct RoomOptions;
}

namespace game {

/// How one game mode matches players. `DataBankManager::GetInterfaceTournamentType` gives the
/// current one. Nothing is cached: each answer is that of the session as it is now.
class ITournamentType {
public:
    virtual ~ITournamentType() = default;

    virtual int GetMyTeamStrength() const = 0;
    /// The master card of the team's first card; none for an empty team.
    virtual std::optional<PlayerCard> GetMyCaptain() const = 0;
    virtual int GetLevel() const = 0;
    virtual int GetHighestStreak() const = 0;
    virtual int GetWins() const = 0;
    virtual int GetCurrentStreak() const = 0;
    /// Replaces `aiTeam` by the bot's batsman and bowler, or, given at least two names and two
    /// levels, by an empty team.
    virtual void SetAiTeam(std::vector<OppoFinalTeam_FYRLive>& aiTeam,
                           const std::vector<std::string>& playerName,
                           const std::vector<std::string>& playerLevel) const = 0;
    virtual std::vector<SaveCardData> GetMyTeam() const = 0;
    /// The mode's master cards by `CardLevel` number.
    virtual const std::map<int, std::vector<PlayerCard>>& GetAllGradeWiseCards() const = 0;
    /// Replaces the room's properties and those of them that the lobby sees.
    virtual void GetCustomRoomOptions(protocol::RoomOptions& options) const = 0;
    /// May hold blanks, which the caller removes.
    virtual std::string GetLobbyName() const = 0;
    /// Empty takes any room of the lobby.
    virtual std::string GetSQLLobbyFilter() const = 0;
};

}  // namespace game
