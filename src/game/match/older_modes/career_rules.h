#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/players/match_player.h"

namespace game::career {

// A fixture is "AUS_1:ENG_0:": an opponent to a match, with 0 not played, 1 won and 2 lost.
using Names = std::vector<std::string>;

/// `stageNum` is from 1. After the basic cycle the other one repeats.
std::string GetStageId(int stageNum, const Names& basicCycle, const Names& repeatingCycle);
bool IsTournamentStage(std::string_view stageId);
bool IsSeriesStage(std::string_view stageId);
/// The matches before the first knockout.
int GetLeagueMatchesCount(const Names& matchTypes);
/// That of the next match; of the last when all are played.
std::string GetTournamentMatchType(std::string_view fixture, const Names& matchTypes);
bool IsTournamentComplete(std::string_view stageId, std::string_view fixture,
                          const Names& matchTypes);
std::string GetUpdatedResultInStageFixture(std::string_view fixture, std::string_view opponentId,
                                           std::string_view resultCode);
/// Counts one more win in a list such as "STREET_TC=1:CLUB_TC=0:".
std::string GetTournamentsWonList(std::string_view tournamentsList, std::string_view stageId);

/// Leaves the squad with somebody in that role (`&MatchPlayer::isCaptain` or `isWicketKeeper`), and
/// gives him. With a `careerBattingOrder`, the career player takes it from all others who have it.
MatchPlayer SettleRole(std::vector<MatchPlayer>& squad, bool MatchPlayer::* role,
                       int careerBattingOrder = 0);

}  // namespace game::career
