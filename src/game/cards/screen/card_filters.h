#pragma once

#include <string>

#include "game/session/facade/card_filter.h"

namespace game {

/// What the options of the card screen ask the server for. An index that is no option filters
/// nothing.
namespace card_filters {

/// "ROOKIE", "RARE", "EPIC" or "LEGEND"; empty for any other option.
std::string GradeName(int option);
/// "Single" or "Dual"; empty for any other option.
std::string BatTypeName(int option);

CardFilter Players(bool batsmen, int gradeOption);
CardFilter Bats(int typeOption, int categoryOption);
CardFilter Shots(int gradeOption);
CardFilter Fielding(int gradeOption);

}  // namespace card_filters

}  // namespace game
