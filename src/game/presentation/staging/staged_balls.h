#pragma once

// What a stage does to a live match so that its next balls go as a scene wants them.

#include <string>

namespace game::staging {

/// Every kind of bowling lands on that pitch target of the ground, such as "OffSide/Good".
/// Throws if the ground has none of that name.
void Aim(const std::string& target);
/// The match's odds give every stroke this outcome (runs, or -1 for a catch), with the
/// boundaries and the catches that it needs.
void RigOdds(int outcome);
/// The balls that the match has closed: the summary for the opponent gains an entry for each.
int BallsClosed();
/// A stroke's angle (180 is straight back past the bowler) turned as little as it takes for a
/// four along the ground to pass every out-fielder out of his reach at the rope, wherever in the
/// striker's bat's fan it goes. The angle as it is when nobody stands in the way, or when nowhere
/// within a right angle of it is clear.
float ClearOfTheOutfield(float angle);

}  // namespace game::staging
