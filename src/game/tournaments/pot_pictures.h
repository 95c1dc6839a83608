#pragma once

#include <functional>
#include <string>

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

/// Shows `spinner` in place of the image until the picture, kept under `cacheId`, has arrived.
void LoadPotPicture(const std::string& url, const std::string& cacheId, const Ref<ui::Image>& image,
                    const Ref<Node>& spinner);

/// Fetches the sponsor's pictures of a pot that can still be played.
void PreloadSponsorArt(const Tournament& pot);

}  // namespace game
