#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// The picture on a card, and the spinner that stands in while it is on its way.
class CardPicture : public Behaviour {
public:
    using Arrival = std::function<void(const Asset<Sprite>& sprite, const std::string& id)>;

    /// Shows the spinner, and gives the callback for the image cache. Widgets are reused, so a
    /// picture that comes after another has been asked for or shown is dropped.
    Arrival Await(std::string id);
    void Show(const Asset<Sprite>& sprite);
    /// 0 to 1.
    void SetGrey(float amount) { image->SetGrey(amount); }

private:
    Ref<ui::Image> image;
    Ref<Node> spinner;
    std::string awaitedId;

    REFLECT(CardPicture, image, spinner);
};

}  // namespace game
