#pragma once

#include <optional>

#include "drive/driver/stepped_game.h"
#include "engine/core/random.h"

namespace drive {

/// Faces deliveries with two fingers on the batting pad. It watches the ball as a player does, but
/// changes nothing in the match except through the controls.
class Batter {
public:
    /// Where the ball is, along the pitch, at the best moment to press.
    static constexpr float kPerfectZ = 0;

    struct Intent {
        /// 180 is up the screen and 270 to its right. None leaves the ball.
        std::optional<float> angle;
        bool loft = false;
        float pressAtZ = kPerfectZ;
    };

    Batter(SteppedGame& game, engine::RandomGenerator& chance) : game(game), chance(chance) {}

    /// Until the next ball leaves the bowler's hand. False when the match is over instead; throws
    /// `Failure` when neither happens.
    bool AwaitDelivery();
    /// With the line of the ball on its way, in any direction, timed well but not always perfectly.
    Intent Sensible();
    /// Anything at any time.
    Intent Wild();
    /// Returns as soon as the button has been pressed.
    void Play(const Intent& intent);
    /// Holds a control for that many frames, from `early` seconds before the next. False when it
    /// is not there to be pressed.
    bool Press(std::string_view control, int frames, float early = 0);
    /// Until that ball has been put away.
    void AwaitOutcome();

    /// Plays that many balls to their end, or until the match is over. Returns how many it faced.
    int Bat(int balls, bool wild);

private:
    /// Shuffles, presses too soon and spends power-ups, while the bowler runs in.
    void Fidget();

    SteppedGame& game;
    engine::RandomGenerator& chance;
};

}  // namespace drive
