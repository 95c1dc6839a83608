#pragma once

#include "engine/core/reflection.h"

namespace game {

/// How many of the user's balls went for six, four, three, two, one and no runs. The names are
/// those of the score upload and of the server's replies.
struct RunCounts {
    int six = 0;
    int four = 0;
    int three = 0;
    int two = 0;
    int one = 0;
    int dot = 0;

    REFLECT(RunCounts, six, four, three, two, one, dot);
};

}  // namespace game
