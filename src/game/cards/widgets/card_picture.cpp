/*
 * Switches between spinner and picture, matching arrivals by id.
 */
#include "game/cards/widgets/card_picture.h"

namespace game {

REGISTER(CardPicture);

CardPicture::Arrival CardPicture::Await(std::string id) {
    awaitedId = std::move(id);
    image->SetActive(false);
    spinner->SetActive(true);
    return WhileAlive(this, [this](const Asset<Sprite>& sprite, const std::string& arrivedId) {
        if (!sprite) return;
        if (arrivedId != awaitedId) return log::Info("id is not Matched after downloaded");
        Show(sprite);
    });
}

void CardPicture::Show(const Asset<Sprite>& sprite) {
    // With the id cleared, a picture still under way no longer matches in Await's callback and
    // cannot replace this one.
    awaitedId.clear();
    image->SetSprite(sprite);
    image->SetActive(static_cast<bool>(sprite));
    spinner->SetActive(false);
}

}  // namespace game
