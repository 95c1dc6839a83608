#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/match/score/score.h"

/// The rules of the end-of-match ceremony, apart from any scene: which acts a match has, which cup
/// is lifted, and how the award is written.
namespace game::ceremony_rules {

/// The match format of an ODI series, in the match director.
constexpr int kFormatOdiSeries = 25;

/// The cup's resource name below `GameData::DIR_TROPHIES`, by the stored match format and, for a
/// career match, its match type.
std::string CupName(int matchFormat, std::string_view careerMatchType);
/// Street, school and club sides lift their player of the match, and have a short award.
bool IsLiftPlayerTeamType(std::string_view teamType);
/// The world cups, the world T20 cup and the Asian cup end with a lap on the bike.
bool HasBikeRide(int matchFormat, std::string_view careerMatchType);
bool HasDressingRoom(int matchFormat, std::string_view careerMatchType);

/// Runs, a star when not out, and the balls in brackets: "56*(40)".
std::string ScoreLine(const Score::BatsmanScore& card);
/// The award panel's alpha once it has faded in within one frame of that many seconds: the last
/// step of the frame's time below full opacity. A paused frame, or one too long for a step, shows
/// it whole.
float FadedInAlpha(float frameSeconds);

/// The winner of an ODI series after this match, from the stored wins before it: the user's team
/// id or the opponent's; none while the series is level.
std::optional<std::string> SeriesWinner(int userWins, int opponentWins, bool userWonThisMatch,
                                        const std::string& playerTeamId,
                                        const std::string& oppoTeamId);

}  // namespace game::ceremony_rules
