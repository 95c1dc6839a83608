#include "game/home/store/shop_item_card.h"

#include "engine/ui/image.h"
#include "game/cards/widgets/non_nft_kitbag_player_card.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/popups/generic_popup.h"
#include "game/home/rewards/claims.h"
#include "game/home/store/store_panel.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/auth/damaged_files_popup.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

struct ShopClaimResponse {
    std::optional<CardDetails> cardDetails;

    REFLECT(ShopClaimResponse, cardDetails);
};

void OfferGems(std::string reason) {
    // A claim that the game's own server could not keep is no matter of gems, and is told already.
    if (DamagedFilesPopup::Tells(reason)) return;
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = std::move(reason),
        .YesButtonString = "GET MORE",
        .YesButtonCallback =
            [] {
                if (StorePanel::Instance) StorePanel::Instance->ShowSection(ShopCategory::Gems);
            },
        .ShowCloseButton = true,
    });
}

}  // namespace

bool ShopItemCard::ShowPrize(bool isCard) {
    const ShopPlayerId& player = responseData.playerId;
    const auto master = isCard
                            ? DataBankManager::Instance()->PlayerCardWithId(player.unique_id, false)
                            : std::nullopt;
    if (!master) {
        ShowPicture(claims::Pictures().GetSprite(responseData.rewardId.uniqueName));
        return false;
    }
    rewardImage->SetActive(false);
    nonNFTPlayercard->SetActive(true);
    nonNFTPlayercard->SetPlayerCardData({.cardLevel = player.cardLevel,
                                         .cardId = player.unique_id,
                                         .itemQuantity = responseData.rewardQuantity,
                                         .isNewCard = player.isNewCard,
                                         .asset_url = player.image},
                                        *master);
    return true;
}

void ShopItemCard::ShowPicture(const Asset<Sprite>& picture) {
    nonNFTPlayercard->SetActive(false);
    rewardImage->SetActive(static_cast<bool>(picture));
    rewardImage->SetSprite(picture);
}

// The busy indicator takes all touches, so a second tap buys nothing.
void ShopItemCard::ClaimItem() {
    if (responseData._id.empty()) return;
    ORVA_SoundManager::Play_ButtonClick();
    menu::ShowBusy(true);
    ServerManager::Instance->ClaimShopItems(
        responseData._id, WhileAlive(this, [this, item = responseData](const APIResponse& reply) {
            ShopDataCallBack(reply, item);
        }));
}

void ShopItemCard::ShopDataCallBack(const APIResponse& response, const ShopItemsResponse& item) {
    menu::ShowBusy(false);
    // A claim that got no answer, or one that could not be read, is no matter of gems.
    if (response.Error && response.FromServer) return OfferGems(response.Reason());
    const auto answer = operations::Read<ShopClaimResponse>(response);
    if (!answer) {
        // The server may have paid it: the offers are asked for again, as the wallet is.
        menu::ShowFailure(response);
        if (StorePanel::Instance) StorePanel::Instance->ReloadOffers();
        return;
    }
    if (item.payableQuantity > 0) ORVA_SoundManager::Play_Purchase();
    claims::Reveal(item.rewardId.uniqueName, item.rewardQuantity, answer->cardDetails,
                   WhileAlive(this, [this, item] { UpdateNonvrdRewardAmount(item); }));
}

}  // namespace game
