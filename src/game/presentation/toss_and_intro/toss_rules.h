#pragma once

#include <string>

#include "game/prelude.h"

/// The rules of the older modes' toss and its dressing, apart from any scene.
namespace game::toss_rules {

/// The folder of a team type's costumes below `GameData::DIR_COSTUMES`, or empty for an unknown
/// type. The older toss knows only one-day, league and test sides.
std::string CostumesDirectory(std::string_view teamType, bool older = false);
/// The costume's name for that team type; empty for an unknown one.
std::string CostumeType(std::string_view teamType, bool older = false);
/// Whether the user wins, from his call and a draw of 0 to 9: heads wins on 0 to 7, tails on 9.
bool UserWinsToss(bool calledHeads, int draw);
/// Whether the coin is shown heads: after a call of heads the user's win shows heads; after tails,
/// his loss does.
bool ShowsHeads(bool calledHeads, bool userWon);
/// The formats whose toss leaves the toss object up after the choice.
bool KeepsTossShown(int matchFormat);
bool IsPlayingXIIntroNeeded(int matchFormat);
bool IsNationalAnthemMatch(int matchFormat, std::string_view playerTeamType,
                           std::string_view opponentTeamType);

}  // namespace game::toss_rules
