/*
 * Declares the popup that shows one bat at a time: Show_Data takes the whole record and overwrites
 * what the last one left, so the same popup can be used again without a reset.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/cards/records/bat_card_data.h"

namespace game {

// The header only holds references to these two, and the source file includes their definitions.
class BatCard_UiController;
class CardInfo_Animation;

/// The popup of a bat card.
class BatcardInfo_Controller : public Behaviour {
public:
    void Show_Data(const BatCardData& bat);
    void OnClick_Close();

private:
    Ref<CardInfo_Animation> m_CardInfo_Animation;
    Ref<BatCard_UiController> mBatCardUiController;
    // Show_Data uses these nodes and the labels below without a test, so each must be assigned.
    Ref<Node> batdata_1, batdata_2, go_bat1Title, batCryptoData, go_cdBatPower2, VirtualBatInfo;
    Ref<ui::Label> txt_Name, txt_BatPower1, txt_Grip1, txt_Signature1, txt_BatPower2, txt_Grip2,
        txt_Signature2, txt_cdBatPower1, txt_cdBatPower2, txt_cdAssetQuantity, txt_cdAsset;

    REFLECT(BatcardInfo_Controller, m_CardInfo_Animation, mBatCardUiController, batdata_1,
            batdata_2, go_bat1Title, batCryptoData, go_cdBatPower2, VirtualBatInfo, txt_Name,
            txt_BatPower1, txt_Grip1, txt_Signature1, txt_BatPower2, txt_Grip2, txt_Signature2,
            txt_cdBatPower1, txt_cdBatPower2, txt_cdAssetQuantity, txt_cdAsset, OnClick_Close);
};

}  // namespace game
