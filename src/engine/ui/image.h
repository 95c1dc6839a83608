#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// The edge that a partly filled image grows from; round fills start at the top.
enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

enum class Scaling {
    Stretch,  ///< To the rectangle; a sprite's slice borders keep their size.
    Fit,      ///< As large as fits, in proportion.
    Cover,    ///< In proportion, cropped to the rectangle.
};

/// A tinted sprite; without one, a plain rectangle.
class Image final : public Graphic {
public:
    Scaling scaling = Scaling::Stretch;
    /// Units to a pixel of the sprite's slice borders.
    float borderScale = 1;
    /// Draws this far outside the rectangle, for a sprite with a shadow or glow round its shape.
    float overhang = 0;
    Fill fill = Fill::Left;
    /// Adds its light to what lies behind.
    bool additive = false;

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = math::Clamp01(value); }
    /// Where a slanted band of light lies: it enters at 0 and has left at 1.
    float Shine() const { return shine; }
    void SetShine(float value) { shine = value; }
    /// Light added to the picture, as strong as its alpha.
    Color Glow() const { return glow; }
    void SetGlow(Color value) { glow = value; }
    /// How much has dissolved, 0 to 1.
    float Fade() const { return fade; }
    void SetFade(float value) { fade = value; }
    /// How much colour is drained, 0 to 1.
    float Grey() const { return grey; }
    void SetGrey(float value) { grey = value; }

    /// Nothing shows through any part of its rectangle.
    bool IsOpaque() const;
    std::optional<Vec2> PreferredSize() const override;
    void Paint(Painter& painter, const Box& box) const override;

private:
    Asset<Sprite> sprite;
    float fillAmount = 1, shine = 0, fade = 0, grey = 0;
    Color glow = kClear;

    REFLECT_DERIVED(Image, Graphic, sprite, scaling, borderScale, overhang, fill, fillAmount,
                    additive, shine, glow, fade, grey, SetSprite, SetFillAmount);
};

}  // namespace engine::ui
