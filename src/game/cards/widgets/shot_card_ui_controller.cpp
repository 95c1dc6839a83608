/*
 * Shows a shot card and keeps a copy of its data for later calls. SetUp fills in the texts and the
 * look of the category but not the picture. Set_NFTSprite requests that from the stored copy, so
 * it has to come after SetUp, as does a click on info.
 */
#include "game/cards/widgets/shot_card_ui_controller.h"

#include <string>

#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/widgets/card_looks.h"
#include "game/cards/widgets/card_picture.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {

REGISTER(ShotCard_UiController);

void ShotCard_UiController::SetUp(const ShotCardData& card) {
    m_ShotcardData = card;
    // A card that is set up anew starts with its buttons closed, without the sliding motion.
    HideButtons();
    txt_PlayerName->SetText(card.PlayerName());
    txt_ShotName->SetText(card.MoveName());
    const auto& look = mSoPlayerCardSprites->At(card.Get_Catagory());
    img_CardBg->SetSprite(look.cardBg);
    txt_Category->SetText(look.name);
    txt_Category->SetColor(look.rarityColor);
}

void ShotCard_UiController::Set_NFTSprite() {
    const std::string& id = m_ShotcardData.orva_id;
    SpriteDownloadManager::Instance->Get_Shot_Sprite(m_ShotcardData.asset_url, picture->Await(id),
                                                     id);
}

void ShotCard_UiController::OnClick_Info() {
    ORVA_SoundManager::Play_CardPopupOpen();
    CardScreen_UIController::instance->ShowInfo_Shot(m_ShotcardData);
}

}  // namespace game
