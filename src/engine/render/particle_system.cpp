/*
 * Emits particles, moves them and streams them as quads that face the camera. Each update moves
 * the living ones, lets the emitter add new ones and then removes the expired; `Submit` only reads
 * the result. Emission runs in rounds, with a delay before the first, a burst at the start of each
 * and a steady rate throughout. Particles are kept in world space or in the node's, and
 * `worldSpace` must mean the same at birth as when they are drawn.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

/// A system with no more particles than this is never thinned: each of them matters.
constexpr size_t kFewParticles = 24;

// Made at the first call and shared by every system without a material of its own.
const Texture& SoftDot() {
    static constexpr int kSide = 32;
    static const auto dot = [] {
        auto texture = std::make_unique<Texture>(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Distance of the pixel's middle from the centre, 1 at the edge. The dot is solid
                // out to 0.375, where (1 - out) * 1.6 reaches 1, and fades to nothing at the edge.
                const float out = math::Length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
                texture->SetPixel(x, y, kWhite.WithAlpha(math::SmoothStep(0, 1, (1 - out) * 1.6f)));
            }
        }
        return texture;
    }();
    return *dot;
}

}  // namespace

REGISTER(ParticleSystem);

void ParticleSystem::OnEnable() {
    // The sibling index sets apart systems that share a path and start in the same frame.
    random = RandomGenerator(std::hash<std::string>()(node->Path()) + Time::Frame() +
                             node->SiblingIndex());
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    emitting = burstDue = true;
    // Time below zero is the delay still to run. The system counts as emitting meanwhile, so
    // another `Play` does not start it over.
    roundTime = -delay;
    owed = 0;
}

void ParticleSystem::Play() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) {
        if (!system->emitting) system->Begin();
    }
}

void ParticleSystem::Stop() {
    // Living particles stay and age out; `Clear` does the reverse, removing them without ending
    // emission.
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    // What does not fit under the limit is dropped, not owed to a later frame.
    for (; count > 0 && ParticleCount() < maxParticles; --count) particles.push_back(Spawn());
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const auto within = [this](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec2 either(-0.5f, 0.5f), turn(0, 360);
    // An even spread over the cap of a sphere is even in height.
    const float tilt = std::acos(within({std::cos(spread * math::kDegToRad), 1})) * math::kRadToDeg;
    // Tilts away from up and then turns about it. A spread of 0 leaves no tilt, and 90 covers the
    // upper half of a sphere.
    const Vec3 direction = math::Euler(tilt, within(turn), 0) * kUp;
    Particle particle{.position = box * Vec3{within(either), within(either), within(either)},
                      .velocity = direction * within(speed),
                      .color = colors.empty() ? kWhite : random.Pick(colors),
                      .size = within(size),
                      .angle = spin == Vec2(0) ? 0 : within(turn),
                      .spin = within(spin),
                      .age = 0,
                      .lifetime = within(lifetime)};
    // From here on such a particle no longer follows the node. The others stay in the node's space
    // until `Submit` applies its matrix.
    if (worldSpace) {
        particle.position = node->TransformPoint(particle.position);
        particle.velocity = node->TransformDirection(particle.velocity);
    }
    return particle;
}

void ParticleSystem::RunEmitter(float seconds) {
    roundTime += seconds;
    if (roundTime < 0) return;
    // The exchange clears the flag, so the burst comes once in a round.
    if (std::exchange(burstDue, false)) Emit(burst);
    owed += rate * seconds;
    // The fraction is carried over, or a low rate would emit nothing: 10 a second at 0.016 seconds
    // a frame owes 0.16, so the first particle comes in the seventh frame, at 1.12, and 0.12
    // remains.
    const int due = math::FloorToInt(owed);
    owed -= due;
    Emit(due);
    if (roundTime < duration) return;
    roundTime = 0;
    // A loop goes straight into its next round, with a new burst but no delay; otherwise emission
    // ends here.
    emitting = burstDue = loop;
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta();
    // Exponential, so that drag does not depend on the frame rate: a drag of 2 keeps about 0.37 of
    // the speed over half a second, in one step or in many.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - kUp * gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // After the movement, so that new particles are first drawn where they were born.
    if (emitting) RunEmitter(seconds);
    // Comes after the emitter, so a particle emitted with a lifetime of 0 goes in the same update,
    // before `Submit` would divide by it.
    std::erase_if(particles, [](const Particle& one) { return one.age >= one.lifetime; });
}

void ParticleSystem::Submit(DrawList& list) {
    const Mat4 toWorld = worldSpace ? Mat4(1) : node->WorldMatrix();
    const float share = particles.size() > kFewParticles ? Quality::Current().particleShare : 1;
    const size_t start = list.stream.size();
    for (const Particle& particle : particles) {
        // Thinned by something that a particle keeps for life, so that none flickers.
        if (math::Repeat(particle.lifetime * 997 + particle.size * 613, 1) > share &&
            lifetime.x != lifetime.y) {
            // At a share of 0.5 the particles whose fraction is above 0.5 are left out, about
            // half. A system with one fixed lifetime is not thinned.
            continue;
        }
        const float life = particle.age / particle.lifetime;
        const Vec3 place = toWorld * Vec4(particle.position, 1);
        // Size runs in a straight line to `endSize`: a size of 2 that ends at 0 has a half width
        // of 0.5 at mid-life.
        const float half = particle.size * math::Lerp(1, endSize, life) / 2;
        const Vec3 path = Vec3(toWorld * Vec4(particle.velocity, 0)) * stretch / 2.0f;
        // Only movement across the view stretches the quad. One that flies straight at the eye has
        // no streak and falls back on its spin angle below.
        const Vec3 streak = math::ProjectOnPlane(path, list.forward);
        // Twice the half width is more than the quad's diagonal needs, so no corner is cut off
        // early, however it is turned.
        if (!list.Sees(place, 2 * half + math::Length(streak))) continue;

        const Vec3 along = streak != Vec3(0)
                               ? math::Normalized(streak)
                               : math::AngleAxis(particle.angle, list.forward) * list.up;
        // Squared, so the colour changes late: at mid-life it is only a quarter of the way to
        // `endColor`.
        const Vec4 tint = Color::Lerp(kWhite, endColor, life * life).ToVector();
        list.StreamQuad(place, math::Cross(along, list.forward) * half, along * half + streak,
                        Color::FromVector(particle.color.ToVector() * tint));
    }
    DrawItem item = list.StreamedSince(start, EffectMaterial());
    if (!SharedMaterial()) item.texture = &SoftDot();
    // The whole system is one item, placed at the node; its particles are drawn in the order in
    // which they are kept.
    list.Add(item, node->Position());
}

}  // namespace engine
