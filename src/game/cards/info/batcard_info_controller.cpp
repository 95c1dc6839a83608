/*
 * Fills the bat popup from one record and starts its opening animation. One pass writes the labels
 * of both layouts, the ordinary and the crypto one, and the bat's type and category then decide
 * which blocks are visible.
 */
#include "game/cards/info/batcard_info_controller.h"

#include <string>

#include "game/cards/info/card_info_animation.h"
#include "game/cards/widgets/bat_card_ui_controller.h"
#include "game/home/navigation/panel_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(BatcardInfo_Controller);

void BatcardInfo_Controller::Show_Data(const BatCardData& bat) {
    mBatCardUiController->SetUp(bat);
    mBatCardUiController->Set_NFTSprite();

    // A bat without properties shows the defaults, so no text of the bat shown before is left
    // standing.
    const BatCardProperties properties = bat.cardProperties.value_or(BatCardProperties());
    const std::string power1 = std::to_string(properties.player_1_bat_power);
    const std::string power2 = std::to_string(properties.player_2_bat_power);
    const std::pair<Ref<ui::Label>, std::string> lines[] = {
        {txt_Name, bat.name},
        {txt_BatPower1, power1},
        {txt_Grip1, properties.player_1_grip_color},
        {txt_Signature1, properties.player_1_sign},
        {txt_BatPower2, power2},
        {txt_Grip2, properties.player_2_grip_color},
        {txt_Signature2, properties.player_2_sign},
        {txt_cdBatPower1, power1},
        {txt_cdBatPower2, power2},
        {txt_cdAsset, properties.asset_name},
        {txt_cdAssetQuantity, properties.asset_qty}};
    for (const auto& [label, line] : lines) label->SetText(line);

    // A dual bat has a second player's half; the title of the first is needed only then.
    const bool dual = DataBankManager::Get_batType(properties.bat_type) == BatType::Dual;
    const bool crypto =
        DataBankManager::Check_IsThisCryptobat(properties.bat_category, properties.bat);
    VirtualBatInfo->SetActive(bat.isVirtualCard);
    go_bat1Title->SetActive(dual);
    go_cdBatPower2->SetActive(dual);
    batdata_1->SetActive(!crypto);
    // Ordinary single bats show the first block, ordinary dual bats both, and crypto bats neither.
    batdata_2->SetActive(!crypto && dual);
    batCryptoData->SetActive(crypto);
    // Comes last, so that the popup fades in with its content already in place.
    m_CardInfo_Animation->StartAniamtion();
}

void BatcardInfo_Controller::OnClick_Close() {
    ORVA_SoundManager::Play_PopupClose();
    PanelManager::Instance()->GoBack();
}

}  // namespace game
