#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A seeded generator that gives the same draws on every machine. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);
    /// Both ends are included.
    float Range(float low, float high);
    /// 0 to 1, both included.
    float Value();
    Vec3 InsideUnitSphere();

    /// Throws on an empty list.
    auto& Pick(auto& list) { return list.at(Range(0, static_cast<int>(std::size(list)))); }
    void Shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            std::swap(list[i], list[Range(0, i + 1)]);
        }
    }

private:
    uint64_t state;
};

/// The game's one generator, seeded by the world: `Random().Range(0, 6)`. What runs only when
/// drawing or sounding (particles, say) keeps a generator of its own, so as not to change a match.
RandomGenerator& Random();

}  // namespace engine
