/*
 * Sets the picture first, then sizes the image's rectangle from it; without a sprite the rectangle
 * keeps its former size.
 */
#include "game/legacy/store/store_pictures.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace game {

void ShowAtOwnSize(const Ref<ui::Image>& image, Asset<Sprite> picture) {
    image->SetSprite(std::move(picture));
    image->scaling = ui::Scaling::Fit;
    if (image->GetSprite()) ui::Rect::Of(image)->SetSize(image->GetSprite()->Size());
}

}  // namespace game
