#pragma once

#include "engine/assets/asset.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

/// Shows the picture at its own pixel size, its aspect kept, as the store's offers show theirs.
void ShowAtOwnSize(const Ref<ui::Image>& image, Asset<Sprite> picture);

}  // namespace game
