/*
 * Sends the World Cup requests for leaderboards, fees and player data and hands each reply to the
 * caller unparsed. Reading a reply and noticing its failure are therefore the caller's work.
 */
#include "game/session/facade/operations.h"

namespace game {

using namespace operations;

void ServerManager::WorldCupLeaderboard(bool isCurrentLeaderboard, ReplyCallback callback) {
    Get(APIs::WorldCupLeaderboard(isCurrentLeaderboard), callback, kOrdinary);
}

void ServerManager::WorldCupLeaderboardStats(bool isCurrentLeaderboard, const std::string& userId,
                                             ReplyCallback callback) {
    Get(APIs::WorldCupLeaderboardStats(isCurrentLeaderboard, userId), callback, kOrdinary);
}

void ServerManager::WorldCupDeductFees(WorldCupDeductType worldCupDeductType,
                                       const std::string& difficultyId, const std::string& leagueId,
                                       ReplyCallback callback) {
    Get(APIs::WorldCupDeductFees(worldCupDeductType, difficultyId, leagueId), callback, kOrdinary);
}

void ServerManager::WorldCupGetPlayerData(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/leagues/list"), callback, kOrdinary);
}

void ServerManager::WorldCupSetPlayerData(const std::string& worldCupTournamentId,
                                          const std::string& matchData,
                                          std::optional<int> completedPosition,
                                          ReplyCallback callback) {
    // Whether the cup is completed follows from the position being present, not from its value: 1
    // and even 0 send `isCompleted` as true along with `position`, while nullopt sends false and
    // leaves `position` out. The two fields thus cannot contradict each other.
    json::Object fields{{"leaguesData", matchData}, {"isCompleted", completedPosition.has_value()}};
    if (completedPosition) fields["position"] = *completedPosition;
    Post(APIs::WorldCupSetPlayerData(worldCupTournamentId), fields, callback, kOrdinary);
}

}  // namespace game
