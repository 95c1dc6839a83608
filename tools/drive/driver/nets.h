#pragma once

#include "drive/driver/stepped_game.h"
#include "engine/core/random.h"

namespace drive {

/// Plays net practice as a player does: swipes at the bowling machine's deliveries, bowls with the
/// variation buttons, the spot and the speed meter, and drags fielders on the radar.
class Nets {
public:
    Nets(SteppedGame& game, engine::RandomGenerator& chance) : game(game), chance(chance) {}

    /// Swipes at that many deliveries, well timed, in varied directions. Returns how many were
    /// hit.
    int Bat(int balls);
    /// Bowls that many deliveries: a variation, a spot on a length, and a stop of the meter.
    void Bowl(int balls);
    /// Drags the marker of that fielder (from 1) across the ring, in or out, on the radar.
    void MoveFielder(int number);

private:
    void Swipe(engine::Vec2 from, engine::Vec2 to, int frames);
    void TapControl(std::string_view name);
    void TapPoint(engine::Vec2 point);
    /// Until the next delivery has begun. Whether a shot connected with the last.
    bool AwaitDeliveryEnd();

    SteppedGame& game;
    engine::RandomGenerator& chance;
};

}  // namespace drive
