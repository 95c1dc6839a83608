/*
 * Fills a reward card in two stages. The text, the level, the badges and a local portrait are set
 * at once, and a downloaded picture replaces the portrait if one arrives. The player record is
 * stored before the download starts, because LoadPicture compares its own id with the stored one
 * when it resumes.
 */
#include "game/cards/widgets/non_nft_kitbag_player_card.h"

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "game/cards/records/card.h"
#include "game/cards/widgets/card_picture.h"
#include "game/cards/widgets/player_card_face.h"
#include "game/foundation/assets/download_cache_handler.h"

namespace game {

REGISTER(NonNftKitbagPlayerCard);

void NonNftKitbagPlayerCard::SetPlayerCardData(const AvailableCard& granted,
                                               const PlayerCard& card) {
    current_Playercard = card;
    face->Print(card, card.name);
    face->SetLevel(std::to_string(granted.cardLevel));
    // A reveal is over in a moment, so it does not wait for the server's picture.
    face->ShowLocalPortrait(card);
    SetPlayerSprite(granted);
    img_New->SetActive(granted.isNewCard);
    txt_Upgrade->SetActive(!granted.isNewCard);
    txt_Quantity->SetText(fmt::format("<size=18>X</size>{}", granted.itemQuantity));
}

void NonNftKitbagPlayerCard::SetPlayerSprite(const AvailableCard& granted) {
    // asset_url wins over image, which is used only when the first is empty.
    const std::string& url = granted.asset_url.empty() ? granted.image : granted.asset_url;
    if (!url.empty()) StartTask(LoadPicture(granted.cardId, url));
}

Routine NonNftKitbagPlayerCard::LoadPicture(std::string cardId, std::string url) {
    const Asset<Sprite> sprite = co_await DownloadCacheHandler::CheckAndDownload(cardId, url);
    // The card may have been given another player during the download. A late picture for the
    // former player is then dropped, while without a stored record the picture is shown.
    const bool showsAnother = current_Playercard && current_Playercard->unique_id != cardId;
    if (sprite && !showsAnother) face->picture->Show(sprite);
}

Color NonNftKitbagPlayerCard::Get_RarityColor() const {
    if (!current_Playercard) log::Info("My Dear Friend....userplayercard is null here");
    return face->RarityColor(current_Playercard ? current_Playercard->card_grade
                                                : CardLevel::Common);
}

}  // namespace game
