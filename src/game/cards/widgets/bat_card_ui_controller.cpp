/*
 * Draws one bat and forwards its buttons. SetUp stores the bat and fills in texts, status panel
 * and rarity look; the picture request, the info popup and the swap all read that stored bat, so
 * SetUp has to come first. Removing and swapping are left to the card screen manager.
 */
#include "game/cards/widgets/bat_card_ui_controller.h"

#include <string>

#include "game/cards/screen/card_screen_manager.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/widgets/card_looks.h"
#include "game/cards/widgets/card_picture.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(BatCard_UiController);

void BatCard_UiController::SetUp(const BatCardData& bat) {
    m_BatcardData = bat;
    // A bat without properties is drawn from default ones instead of being refused.
    const BatCardProperties properties = bat.cardProperties.value_or(BatCardProperties());
    const bool crypto =
        DataBankManager::Check_IsThisCryptobat(properties.bat_category, properties.bat);
    HideButtons();
    txt_Name->SetText(bat.name);
    txt_Power->SetText(std::to_string(properties.player_1_bat_power));
    Rental->SetActive(bat.isRental);

    // The three status panels exclude each other, and virtual wins over crypto: a virtual bat of a
    // crypto category shows the virtual panel only.
    panel_BatStatus_Virtual->SetActive(bat.isVirtualCard);
    txt_DaysLeft->SetText(std::to_string(bat.remainingCount));
    txt_ExpireAt->SetText(bat.expiresAt);

    panel_BatStatus_Crypto->SetActive(!bat.isVirtualCard && crypto);
    txt_CB_Asset->SetText(properties.asset_name);
    txt_CB_Quantity->SetText(properties.asset_qty);

    panel_BatStatus_Normal->SetActive(!bat.isVirtualCard && !crypto);
    const bool dual = DataBankManager::Get_batType(properties.bat_type) == BatType::Dual;
    // The second signature is added on its own line for dual bats only.
    txt_SinedBy->SetText("SIGNED BY " + properties.player_1_sign +
                         (dual ? "\n& " + properties.player_2_sign : ""));
    Set_CardUi(properties);
}

void BatCard_UiController::Set_CardUi(const BatCardProperties& properties) {
    // The rarity's number is the index into the table; one without an entry gets the first look.
    const auto& look = mSoBatCardSprites->At(
        static_cast<int>(DataBankManager::Get_BatRarity(properties.bat_category)));
    img_CardBg->SetSprite(look.cardBg);
    txt_Category->SetText(look.name);
    txt_Category->SetColor(look.rarityColor);
}

void BatCard_UiController::Set_NFTSprite() {
    const std::string& id = m_BatcardData.orva_id;
    // The same id goes to Await and to the request, so that the callback can tell whether the
    // arriving picture is still the one wanted.
    SpriteDownloadManager::Instance->Get_Bat_Sprite(m_BatcardData.asset_url, picture->Await(id),
                                                    id);
}

void BatCard_UiController::OnClick_Info() {
    ORVA_SoundManager::Play_CardPopupOpen();
    CardScreen_UIController::instance->ShowInfo_Bat(m_BatcardData);
}

void BatCard_UiController::OnClick_Remove() {
    ORVA_SoundManager::Play_CardRemove();
    m_CardScreenManager->UpdateTeamBat(std::nullopt);
}

void BatCard_UiController::OnClick_Swap() {
    // The flag tells the manager whether the swap starts from a card in the team.
    m_CardScreenManager->Start_SwappingSystem(m_BatcardData, isThisTeamCard);
}

}  // namespace game
