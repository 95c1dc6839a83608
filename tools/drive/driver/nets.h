#pragma once

#include <string>
#include <vector>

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
    /// What a hand did, in pixels from the top left as in a screenshot, so that a script can do
    /// the same in a window.
    struct Drag {
        engine::Vec2 from, to;
        float seconds = 0;
    };
    struct Delivery {
        std::string variation;
        engine::Vec2 tapped;
        Drag spot;
        /// Where the meter was stopped, 0 to 1, with a tap there.
        float meter = 0;
        engine::Vec2 bowlPad;
    };

    /// Bowls that many deliveries: a variation, a spot on a length, and a stop of the meter.
    std::vector<Delivery> Bowl(int balls);
    /// Drags the marker of that fielder (from 1) across the ring, in or out, on the radar.
    Drag MoveFielder(int number);

private:
    void Swipe(engine::Vec2 from, engine::Vec2 to, int frames);
    void TapPoint(engine::Vec2 point);
    /// Until the next delivery has begun. Whether a shot connected with the last.
    bool AwaitDeliveryEnd();

    SteppedGame& game;
    engine::RandomGenerator& chance;
};

}  // namespace drive
