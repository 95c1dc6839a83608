/*
 * Runs each download as a routine and passes its sprite to the caller's callback, adding the id
 * for an opponent's picture.
 */
#include "game/foundation/assets/nft_cards_sprite_downloader.h"

#include "game/foundation/util/utils.h"

namespace game {

REGISTER(NFTCardsSpriteDownloader);

Routine NFTCardsSpriteDownloader::DownloadImage(std::string url, Callback callback) {
    if (url.empty()) co_return;
    const Asset<Sprite> sprite = Sprite::FromTexture(co_await Utils::DownloadTexture2DImage(url));
    if (callback) callback(sprite);
}

void NFTCardsSpriteDownloader::DownloadPlayerCardImage(const std::string& url, Callback callback) {
    StartRoutine(DownloadImage(url, std::move(callback)));
}

void NFTCardsSpriteDownloader::Download_OpponentImage(
    const std::string& url, std::function<void(const Asset<Sprite>&, const std::string&)> callback,
    const std::string& orvaId) {
    // Captures by copy: the lambda runs after the download, when the caller's references may have
    // ended.
    DownloadPlayerCardImage(url, [=](const Asset<Sprite>& sprite) {
        if (callback) callback(sprite, orvaId);
    });
}

}  // namespace game
