/*
 * Simulates short-lived particles and draws each as two triangles. `Play` emits a burst and starts
 * a steady flow, which `LateUpdate` feeds through `Emit` after it has moved and aged the living
 * ones. `Paint` then gathers them all into one shape. `Stop` ends the flow alone, while disabling
 * also clears the list.
 */
#include "engine/ui/sparks.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/ui/drawing/painter.h"

namespace engine::ui {
namespace {

/// The part of its life, at the end, over which a spark fades.
constexpr float kFadingPart = 0.4f;
constexpr float kSlipShape = 0.55f;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * math::kDegToRad), std::sin(degrees * math::kDegToRad)};
}

}  // namespace

REGISTER(Sparks);

void Sparks::OnEnable() {
    if (playOnEnable) Play();
}

void Sparks::OnDisable() {
    Stop();
    sparks.clear();
}

void Sparks::Play() {
    emitting = true;
    Emit(burst);
}

void Sparks::Emit(int count) {
    const Box source = GetRect()->LocalBox();
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        sparks.push_back({.position = source.At({random.Value(), random.Value()}),
                          .velocity = Heading(direction + draw({-spread, spread})) * draw(speed),
                          .color = colors.empty() ? kWhite : random.Pick(colors),
                          .size = draw(size),
                          .angle = sprite ? 0 : draw({0, 360}),
                          .spin = draw(spin),
                          .age = 0,
                          .lifetime = draw(lifetime)});
    }
}

void Sparks::LateUpdate() {
    const float seconds = Time::Delta();
    for (Spark& spark : sparks) {
        spark.velocity.y -= gravity * seconds;
        // The exponential keeps the loss independent of the frame rate: two steps of 0.05 s
        // multiply to the same factor as one of 0.1 s.
        spark.velocity *= std::exp(-drag * seconds);
        spark.position += spark.velocity * seconds;
        spark.angle += spark.spin * seconds;
        spark.age += seconds;
    }
    std::erase_if(sparks, [](const Spark& spark) { return spark.age >= spark.lifetime; });

    if (!emitting) return;
    // The fraction is carried over: at a rate of 20 and frames of 0.02 s, 0.4 is added each time,
    // so the third frame reaches 1.2, emits one and keeps 0.2.
    owed += rate * seconds;
    const int due = static_cast<int>(owed);
    owed -= due;
    Emit(due);
}

void Sparks::Paint(Painter& painter, const Box& /*box*/) const {
    if (sparks.empty()) return;
    const Sprite* picture = sprite.Get();
    static const Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const Spark& spark : sparks) {
        const Vec2 across = Heading(spark.angle) * spark.size;
        // `across` turned by a quarter; without a picture a spark of size 20 is 20 by 11.
        const Vec2 along = Vec2(-across.y, across.x) * (picture ? 1 : kSlipShape);
        Vec4 tint = spark.color.ToVector() * color.ToVector();
        // Full until 60% of the life has passed; at 80%, 0.2 / 0.4 leaves half the alpha.
        tint.a *= math::Clamp01((1 - spark.age / spark.lifetime) / kFadingPart);
        for (const Vec2& corner : kCorners) {
            painter.AddCorner(
                spark.position + across * (corner.x - 0.5f) + along * (corner.y - 0.5f),
                {corner.x, 1 - corner.y}, tint);
        }
    }
    painter.EndShape({.kind = picture ? Brush::Kind::Picture : Brush::Kind::Solid,
                      .texture = picture ? picture->texture.get() : nullptr,
                      .blend = additive ? Brush::Blend::Additive : Brush::Blend::Alpha});
}

}  // namespace engine::ui
