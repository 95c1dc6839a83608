#pragma once

#include "game/prelude.h"

namespace game {

/// Stands where the live result would at the end of a match that another mode of play began, such
/// as a challenge of the single-player game.
class MatchEndScreen {
public:
    /// True, with its screen up, when the match that has just ended was its mode's; false, and
    /// nothing shown, for any other match. `made` is the user's side's runs.
    virtual bool Take(int made) = 0;

protected:
    ~MatchEndScreen() = default;
};

}  // namespace game
