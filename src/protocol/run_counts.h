#pragma once

#include "engine/core/json.h"
#include "engine/core/reflection.h"

namespace protocol {

/// How many of a player's balls went for six, four, three, two, one and no runs. The names are
/// those of the score upload, of the server's replies and of its saved standings.
struct RunCounts {
    int six = 0;
    int four = 0;
    int three = 0;
    int two = 0;
    int one = 0;
    int dot = 0;

    RunCounts& operator+=(const RunCounts& other);

    REFLECT(RunCounts, six, four, three, two, one, dot);
};

/// Adds the counts to `object` under those names, in that order.
void WriteRunCounts(const RunCounts& counts, engine::json::Object& object);

}  // namespace protocol
