#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/prelude.h"

namespace game {

/// A point in free flight.
struct Projectile {
    /// The most steps that any prediction takes.
    static constexpr int kMaxSteps = 2000;

    Vec3 position, velocity;

    /// Leaves `origin` so as to be at `target` after that many seconds.
    static Projectile Towards(Vec3 origin, Vec3 target, float seconds);

    void Advance(float seconds);
    /// The step of a prediction: about one unit of travel at the present speed.
    float UnitStep() const;
    /// The next `count` places, a unit step apart.
    std::vector<Vec3> Sample(int count) const;
};

/// One leg of a flight, for `PredictPassing`.
struct FlightLeg {
    Vec3 end;
    float reachTime = 0;
    /// How many times faster than `reachTime` it is flown.
    float speed = 1;
};

struct Passing {
    Vec3 point;
    /// From the start of the flight.
    float seconds = 0;
    std::vector<Vec3> route;
};

/// Where and when a flight passes `object`, coming within a squared distance of `sqrRange`. A
/// flight that meets the ground first ends there.
Passing PredictPassing(Projectile start, const std::vector<FlightLeg>& legs, Vec3 object,
                       float sqrRange);

}  // namespace game
