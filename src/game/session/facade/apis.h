#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/prelude.h"
#include "game/session/records/game_mode.h"

namespace game {

enum class WorldCupDeductType { Entry, Simulate, Rematch };

/// The addresses of the backend's endpoints.
class APIs {
public:
    enum class ApiServers { Live, Staging, Development };

    static ApiServers GetCurrentApiServer();

    /// The API's base address and `path`, with each value percent-encoded into its "{}".
    template <class... Values>
    static std::string Url(std::string_view path, const Values&... values) {
        return BaseAddress() + fmt::format(fmt::runtime(path), PathValue(values)...);
    }

    /// Adds a query parameter to `url`, unless the value is empty.
    static void AddQuery(std::string& url, std::string_view name, std::string_view value);

    /// The same, unless the number is 0 or less.
    static void AddQuery(std::string& url, std::string_view name, int value);

    static std::string LeaderboardLive(std::string_view potID);
    static std::string WorldCupLeaderboard(bool isCurrentTournament);
    static std::string WorldCupLeaderboardStats(bool isCurrentTournament, std::string_view userID);

    /// `leagueId` is the league being played; an entry has none.
    static std::string WorldCupDeductFees(WorldCupDeductType type, std::string_view difficultyId,
                                          std::string_view leagueId);
    static std::string WorldCupSetPlayerData(std::string_view worldCupTournamentId);
    static std::string VrdPotWinnings(GameMode gameMode);
    static std::string PayEntryFee(std::string_view potId);
    static std::string IsAbandoned(std::string_view potId);
    static std::string GetOneVsOneRoomDetails(std::string_view roomCode);

private:
    static const std::string& BaseAddress();
    static std::string PathValue(std::string_view value);
};

}  // namespace game
