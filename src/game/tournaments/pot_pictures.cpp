/*
 * Fetches pictures for pots and puts them on images when they arrive. ShowPotPicture and
 * LoadPotPicture share one download path, and the latter adds a spinner for the wait.
 */
#include "game/tournaments/pot_pictures.h"

#include "engine/ui/image.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/util/utils.h"
#include "game/tournaments/records/tournament.h"

namespace game {

namespace {

void ShowPicture(const std::string& url, const std::string& cacheId, const Ref<ui::Image>& image,
                 std::function<void()> onShown) {
    if (!SpriteDownloadManager::Instance) return;
    const auto show = [image, onShown](const Asset<Sprite>& picture, const std::string&) {
        // Without an image or a picture nothing changes and onShown does not run, so a spinner
        // waiting on it keeps turning.
        if (!image || !picture) return;
        image->SetSprite(picture);
        image->SetActive(true);
        if (onShown) onShown();
    };
    SpriteDownloadManager::Instance->Get_TournamentCard_Sprite(url, show, cacheId);
}

}  // namespace

void ShowPotPicture(const Tournament& pot, const Ref<ui::Image>& image,
                    std::function<void()> onShown) {
    ShowPicture(pot.image, pot._id, image, std::move(onShown));
}

void LoadPotPicture(const std::string& url, const std::string& cacheId, const Ref<ui::Image>& image,
                    const Ref<Node>& spinner) {
    // This comes before the request, so that a picture delivered at once is not hidden again.
    image->SetActive(false);
    spinner->SetActive(true);
    ShowPicture(url, cacheId, image, [spinner] { spinner->SetActive(false); });
}

void PreloadSponsorArt(const Tournament& pot) {
    if (pot.is_sponsorship && (pot.is_ongoing == 1 || pot.is_upcoming == 1))
        Utils::DownloadSponsorShipArt(pot);
}

}  // namespace game
