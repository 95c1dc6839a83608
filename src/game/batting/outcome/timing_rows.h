#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/batting/outcome/player_output_matrix.h"

namespace game {

struct CricketPlayer;
struct DropShotsProperty;
struct MatchPlayer;

/// Turns a pot's outcome model and the two players into the odds of the four timing bands. Nothing
/// is clamped, so an entry may be negative. None when the model lacks its three rows.
namespace timing_rows {

std::optional<FinalOutputMatrix> CalculateOutput(const MatchPlayer& batsman,
                                                 const MatchPlayer& bowler, bool isLoftDrive,
                                                 const PlayerOutputMatrix& model);
std::optional<FinalOutputMatrix> CalculateOutput(const CricketPlayer& batsman,
                                                 const CricketPlayer& bowler, bool isLoftDrive,
                                                 const PlayerOutputMatrix& model);
/// With the batsman's skills raised by `pitchIncrement` first.
std::optional<FinalOutputMatrix> CalculateOutputSpecialShots(MatchPlayer batsman,
                                                             const MatchPlayer& bowler,
                                                             bool isLoftDrive,
                                                             const PlayerOutputMatrix& model,
                                                             float pitchIncrement);

/// The bonus, in percent, that the special shot of that animation has on that `pitch_type`.
float PitchIncrement(std::span<const DropShotsProperty> shots, std::string_view animName,
                     std::string_view pitchType);
/// Moves a skill by that percentage of the way to its grade's ceiling.
float PercentageCalc(float pitchIncrement, int gradeValue, float current);

}  // namespace timing_rows
}  // namespace game
