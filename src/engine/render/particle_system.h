#pragma once

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

/// Sparks, dust and confetti: small pictures that face the camera. Without a material they are soft
/// round dots. Each `Vec2` is a range to draw from.
class ParticleSystem : public Renderer {
public:
    bool playOnEnable = true;
    bool loop = false;
    /// Seconds of one round of emission, and before the first.
    float duration = 1, delay = 0;
    /// Particles a second, and at the start of each round.
    float rate = 0;
    int burst = 0;
    int maxParticles = 1000;
    /// They leave within this many degrees of the node's up axis (180: all round), from a box.
    float spread = 30;
    Vec3 box{0};
    Vec2 lifetime{1}, speed{10}, size{1};
    /// Degrees a second.
    Vec2 spin{0};
    /// Each takes one of these; white when there are none.
    std::vector<Color> colors;
    /// What size and colour are multiplied by at the end of a life.
    float endSize = 1;
    Color endColor = kWhite.WithAlpha(0);
    /// Units a second squared, downwards; and the rate at which speed is lost.
    float gravity = 0, drag = 0;
    /// Draws each as a streak as long as its path in that many seconds.
    float stretch = 0;
    /// Otherwise they move with the node.
    bool worldSpace = true;

    /// These three also act on the systems below this one. `Stop` lets the living ones finish.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(DrawList& list) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin, age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Begin();
    void RunEmitter(float seconds);
    Particle Spawn();

    std::vector<Particle> particles;
    RandomGenerator random;
    bool emitting = false, burstDue = false;
    float roundTime = 0, owed = 0;

    REFLECT_DERIVED(ParticleSystem, Renderer, playOnEnable, loop, duration, delay, rate, burst,
                    maxParticles, spread, box, lifetime, speed, size, spin, colors, endSize,
                    endColor, gravity, drag, stretch, worldSpace, Play, Stop, Clear, Emit);
};

}  // namespace engine
