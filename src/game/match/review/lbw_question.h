#pragma once

namespace game {

/// What a leg-before review asks, in the order of its answers: is each of these in line?
enum class LBWQuestion { Pitch, PointOfImpact, Ball };

}  // namespace game
