/*
 * Predicts free flight under gravity with the same arithmetic that moves the ball. `Towards`
 * solves for a launch velocity, `Advance` integrates it, and `PredictPassing` picks the leg that
 * crosses the object and walks along it.
 */
#include "game/batting/ball/projectile.h"

#include "engine/physics/physics.h"

namespace game {

// Gravity adds half its pull times the time to the average velocity, so that much is taken off
// first. `seconds` must not be zero.
Projectile Projectile::Towards(Vec3 origin, Vec3 target, float seconds) {
    return {origin, (target - origin) / seconds - physics::kGravity * (seconds / 2)};
}

void Projectile::Advance(float seconds) {
    // Uses the old velocity, so it must precede the next line.
    position += velocity * seconds + physics::kGravity * (seconds * seconds / 2);
    velocity += physics::kGravity * seconds;
}

float Projectile::UnitStep() const {
    // At speed 20 a step is 0.05 seconds; below speed 1 it stays at one second.
    return 1 / std::max(math::Length(velocity), 1.0f);
}

std::vector<Vec3> Projectile::Sample(int count) const {
    Projectile flight = *this;
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        flight.Advance(UnitStep());
        points.push_back(flight.position);
    }
    return points;
}

Passing PredictPassing(Projectile flight, const std::vector<FlightLeg>& legs, Vec3 object,
                       float sqrRange) {
    const Vec3 facing = math::Normalized(flight.position - object);
    const auto liesBefore = [&](Vec3 point) { return math::Dot(facing, point - object) > 0; };

    Passing passing;
    const FlightLeg* crossing = nullptr;
    for (size_t i = 0; i < legs.size() && !crossing; ++i) {
        const FlightLeg& leg = legs[i];
        if (liesBefore(leg.end)) {
            passing.seconds += leg.reachTime / leg.speed;
        } else {
            crossing = &leg;
        }
        // The first leg keeps the flight passed in; a later one is rebuilt from its start.
        if (i > 0 && (crossing || i + 1 == legs.size())) {
            flight = Projectile::Towards(legs[i - 1].end, leg.end, leg.reachTime);
        }
    }

    const float step = flight.UnitStep();
    for (int count = 1; count <= Projectile::kMaxSteps; ++count) {
        if (crossing) passing.seconds += step / crossing->speed;
        flight.Advance(step);
        if (flight.position.y < 0 || count == Projectile::kMaxSteps) {
            flight.position.y = 0;
            break;
        }
        passing.route.push_back(flight.position);
        if (math::SquaredLength(flight.position - object) < sqrRange &&
            !liesBefore(flight.position))
            break;
    }
    passing.point = flight.position;
    return passing;
}

}  // namespace game
