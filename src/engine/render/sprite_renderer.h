#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A picture in the world, centred on its node and upright when seen along +z. Without a material
/// it is unlit and blended.
class SpriteRenderer : public Renderer {
public:
    Asset<Sprite> sprite;
    Color color;
    /// In units. Zero takes the sprite's own, at 100 pixels a unit.
    Vec2 size{0};
    /// Turns to face the camera.
    bool billboard = false;
    int order = 0;

    void Submit(DrawList& list) override;

    REFLECT_DERIVED(SpriteRenderer, Renderer, sprite, color, size, billboard, order);
};

}  // namespace engine
