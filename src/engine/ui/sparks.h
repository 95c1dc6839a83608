#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

/// Particles on a canvas: confetti, fireworks, dust. They leave from anywhere in the rectangle, and
/// fade as they age. Each `Vec2` is a range to draw from.
class Sparks final : public Graphic {
public:
    /// Without one, they are small slips of paper.
    Asset<Sprite> sprite;
    bool additive = false;
    bool playOnEnable = true;
    /// How many leave at once on `Play`, and how many a second from then until `Stop`.
    int burst = 0;
    float rate = 0;
    /// They leave within `spread` degrees of `direction`, which is anticlockwise from the right.
    float direction = 90, spread = 180;
    Vec2 lifetime{1}, speed{200}, size{16};
    /// Degrees a second.
    Vec2 spin{0};
    /// Units a second squared, downwards; and the rate at which speed is lost.
    float gravity = 0, drag = 0;
    /// Each takes one of these; white when there are none.
    std::vector<Color> colors;

    Sparks() { touchable = false; }

    void Play();
    /// The living ones finish.
    void Stop() { emitting = false; }
    int Count() const { return static_cast<int>(sparks.size()); }
    void Paint(Painter& painter, const Box& box) const override;

private:
    struct Spark {
        Vec2 position, velocity;
        Color color;
        float size, angle, spin, age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Emit(int count);

    std::vector<Spark> sparks;
    RandomGenerator random;
    bool emitting = false;
    float owed = 0;

    REFLECT_DERIVED(Sparks, Graphic, sprite, additive, playOnEnable, burst, rate, direction, spread,
                    lifetime, speed, size, spin, gravity, drag, colors, Play, Stop);
};

}  // namespace engine::ui
