/*
 * Hands the address to the shared downloader with an empty second argument, so no result comes
 * back here.
 */
#include "game/home/pictures/opponent_images_manager.h"

#include "game/foundation/assets/nft_cards_sprite_downloader.h"

namespace game {

REGISTER(OpponentImages_Manager);

void OpponentImages_Manager::Downlaod_OppoenentImage(const std::string& assetUrl) {
    NFTCardsSpriteDownloader::Instance->DownloadPlayerCardImage(assetUrl, {});
}

}  // namespace game
