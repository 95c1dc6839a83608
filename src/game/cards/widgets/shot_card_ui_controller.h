#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/shot_card_data.h"
#include "game/cards/widgets/card_widget.h"

namespace game {

class CardPicture;
class SO_BatCardSprites;

/// One shot or fielding card: the prefab Cards/ShotCard.
class ShotCard_UiController : public CardWidget {
public:
    void SetUp(const ShotCardData& card);
    /// Asks for the picture of the card that was set up.
    void Set_NFTSprite();
    void OnClick_Info();

private:
    ShotCardData m_ShotcardData;
    Ref<SO_BatCardSprites> mSoPlayerCardSprites;
    Ref<CardPicture> picture;
    Ref<ui::Image> img_CardBg;
    Ref<ui::Label> txt_PlayerName, txt_ShotName, txt_Category;

    REFLECT_DERIVED(ShotCard_UiController, CardWidget, mSoPlayerCardSprites, picture, img_CardBg,
                    txt_PlayerName, txt_ShotName, txt_Category, OnClick_Info);
};

}  // namespace game
