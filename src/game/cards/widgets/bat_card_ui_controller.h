/*
 * Declares the widget for a single bat, adding its data, status panels and button handlers to what
 * CardWidget offers. SetUp comes before the other calls, as they work on the bat it stores.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/widgets/card_widget.h"

namespace game {

class CardPicture;
class SO_BatCardSprites;

/// One bat card: the prefab Cards/BatCard.
class BatCard_UiController : public CardWidget {
public:
    // Rewrites the texts and panels, but the picture stays as it was until Set_NFTSprite is
    // called.
    void SetUp(const BatCardData& bat);
    /// Asks for the picture of the bat that was set up.
    void Set_NFTSprite();

    void OnClick_Info();
    void OnClick_Remove();
    void OnClick_Swap();

private:
    void Set_CardUi(const BatCardProperties& properties);

    // A copy, so the handlers do not depend on the caller's bat staying alive.
    BatCardData m_BatcardData;
    Ref<SO_BatCardSprites> mSoBatCardSprites;
    Ref<CardPicture> picture;
    Ref<ui::Image> img_CardBg;
    // SetUp leaves exactly one of the three status panels active; Rental is switched
    // independently.
    Ref<Node> panel_BatStatus_Normal, panel_BatStatus_Virtual, panel_BatStatus_Crypto, Rental;
    Ref<ui::Label> txt_Name, txt_Category, txt_Power, txt_SinedBy, txt_DaysLeft, txt_ExpireAt,
        txt_CB_Asset, txt_CB_Quantity;

    REFLECT_DERIVED(BatCard_UiController, CardWidget, mSoBatCardSprites, picture, img_CardBg,
                    panel_BatStatus_Normal, panel_BatStatus_Virtual, panel_BatStatus_Crypto, Rental,
                    txt_Name, txt_Category, txt_Power, txt_SinedBy, txt_DaysLeft, txt_ExpireAt,
                    txt_CB_Asset, txt_CB_Quantity, OnClick_Info, OnClick_Remove, OnClick_Swap);
};

}  // namespace game
