#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}

namespace game {

struct Tournament;

/// Puts a pot's picture on the image and shows it, once it has arrived; then `onShown` runs.
void ShowPotPicture(const Tournament& pot, const Ref<ui::Image>& image,
                    std::function<void()> onShown = {});

/// Fetches the sponsor's pictures of a pot that can still be played.
void PreloadSponsorArt(const Tournament& pot);

}  // namespace game
