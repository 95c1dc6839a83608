/*
 * Downloads one picture, stores it if it arrived, then shows it and tells the caller.
 */
#include "game/foundation/assets/download_manager.h"

#include "engine/ui/raw_image.h"
#include "game/foundation/util/utils.h"

namespace game {

Task<Asset<Texture>> DownloadManager::Get(Ref<ui::RawImage> image, std::string url, std::string id,
                                          std::function<void()> callback) {
    const Asset<Texture> texture = co_await Utils::DownloadTexture2DImage(url);
    if (texture) Utils::SaveImage(*texture, id);
    // Tested after the wait, so that an image unset by then is skipped.
    if (image) image->SetTexture(texture);
    if (callback) callback();
    co_return texture;
}

}  // namespace game
