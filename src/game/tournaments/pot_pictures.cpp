#include "game/tournaments/pot_pictures.h"

#include "engine/ui/image.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/util/utils.h"
#include "game/tournaments/records/tournament.h"

namespace game {

void ShowPotPicture(const Tournament& pot, const Ref<ui::Image>& image,
                    std::function<void()> onShown) {
    if (!SpriteDownloadManager::Instance) return;
    const auto show = [image, onShown](const Asset<Sprite>& picture, const std::string&) {
        if (!image || !picture) return;
        image->SetSprite(picture);
        image->SetActive(true);
        if (onShown) onShown();
    };
    SpriteDownloadManager::Instance->Get_TournamentCard_Sprite(pot.image, show, pot._id);
}

void PreloadSponsorArt(const Tournament& pot) {
    if (pot.is_sponsorship && (pot.is_ongoing == 1 || pot.is_upcoming == 1))
        Utils::DownloadSponsorShipArt(pot);
}

}  // namespace game
