#pragma once

#include <span>

#include "game/batting/batting_enums.h"

/// Where the marker of the timing bar stands, on its scale of -62 (too early) to 62 (too late),
/// which has a stretch for each grade; the green, perfect, is -13 to 13.
namespace game::timing_marker {

/// Anywhere in the grade's stretch, for a grade that no press gave.
float Drawn(ActionTime timing);

/// Where the press fell: the ball's z at the press, between the six `thresholds` that part the
/// grades, put in proportion into that grade's stretch, so that a press a little late of perfect
/// is seen just past the green and a much later one far past it. Throws when there are fewer
/// than six thresholds.
float AtPress(float ballZ, std::span<const float> thresholds);

}  // namespace game::timing_marker
