#pragma once

#include "engine/assets/asset.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A texture, or a window onto it, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    /// The window, as fractions of the texture from its bottom left. It repeats beyond 0 to 1.
    Vec2 uvOffset, uvSize{1};

    void SetTexture(Asset<Texture> value) { texture = std::move(value); }
    const Asset<Texture>& GetTexture() const { return texture; }

    void Paint(Painter& painter, const Box& box) const override;

private:
    Asset<Texture> texture;

    REFLECT_DERIVED(RawImage, Graphic, texture, uvOffset, uvSize);
};

}  // namespace engine::ui
