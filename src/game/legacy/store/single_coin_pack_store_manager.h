#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

/// A coin pack of the single-player store: its picture, the coins and the cash price.
class SingleCoinPackStoreManager : public Behaviour {
public:
    /// `isBestPack` has no badge of its own: a bonus shows the best-pack badge.
    void SetUp(Asset<Sprite> mainSprite, std::string title, int amt, int cashAmt, int index,
               int percentageval, bool isBestPack);

private:
    Ref<ui::Image> mainImage;
    Ref<ui::Label> titleText, amtText, cashAmtText, txt_extraVal, txt_BestPackName;
    Ref<Node> obj_Extra, obj_BestPack;
    int myIndex = 0, cashAmtReqd = 0, coinsAmtCredited = 0;

    REFLECT(SingleCoinPackStoreManager, mainImage, titleText, amtText, cashAmtText, txt_extraVal,
            txt_BestPackName, obj_Extra, obj_BestPack);
};

}  // namespace game
