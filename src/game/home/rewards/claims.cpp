/*
 * Reads the server's answer to a claim, plays the reward's animation and books the amount into the
 * user's wallet. The functions do not call one another for these steps, so their order is up to
 * the caller. Pictures and Reveal share one overlay, which is searched for on first use.
 */
#include "game/home/rewards/claims.h"

#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/rewards/reveal/reward_animator.h"
#include "game/home/screen/home_screen_indicator_controller.h"
#include "game/session/facade/operations.h"
#include "game/session/store/data_bank_manager.h"

namespace game::claims {

namespace {

Ref<RewardAnimator> Overlay() {
    static Ref<RewardAnimator> overlay;
    // The search covers inactive nodes too. An empty result is not final, as the next call
    // searches again.
    if (!overlay) overlay = FindByType<RewardAnimator>(Inactive::Include);
    return overlay;
}

}  // namespace

const RewardTypes& Pictures() {
    // Static, because the function returns a reference that has to outlive the call.
    static const RewardTypes kNone;
    return Overlay() ? Overlay()->rewardTypes : kNone;
}

void Reveal(std::string_view uniqueName, int quantity, const std::optional<CardDetails>& card,
            Action then) {
    // Without an overlay there is nothing to play, but the action still has to run, or whatever
    // waits for it would never go on.
    if (!Overlay()) return then();
    const auto master =
        card ? DataBankManager::Instance()->PlayerCardWithId(card->cardId, false) : std::nullopt;
    // Without a card, or with one whose id the data bank does not find, the reward is shown by its
    // picture and quantity.
    if (!master) {
        return Overlay()->Do_Animation(Pictures().GetSprite(uniqueName), quantity,
                                       Reward::Get_RewardType(uniqueName), std::move(then));
    }
    Overlay()->Do_PlayerCard({.cardLevel = card->cardLevel,
                              .cardId = card->cardId,
                              .itemQuantity = card->cardCount,
                              .isNewCard = card->isNewCard,
                              .asset_url = card->asset_url},
                             *master, std::move(then));
}

void Book(std::string_view uniqueName, int change) {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const NonvrdWallet wallet = store->User().nonVrdWallet;
    const NonvrdRewardType kind = Reward::Get_RewardType(uniqueName);
    // The change is added to the present balance and may be negative: 50 coins and -20 make 30.
    // Kinds other than coins and gems leave the wallet as it is.
    if (kind == NonvrdRewardType::Coin) store->UpdateVekCoins(wallet.coins + change);
    if (kind == NonvrdRewardType::Gem) store->UpdateGems(wallet.gems + change);
}

std::optional<RewardResponse> Accept(const APIResponse& reply) {
    // Comes before the checks, so that the busy display ends on failure as well.
    menu::ShowBusy(false);
    const auto answer = operations::Read<RewardResponse>(reply);
    // Both an unreadable reply and a readable one without a true status count as failures, and the
    // caller gets an empty result.
    if (!answer || !answer->status) {
        if (answer) menu::ShowFailure(std::string());
        if (!answer) menu::ShowFailure(reply);
        return std::nullopt;
    }
    // Reached only by an accepted claim, which may have changed what the indicators show.
    HomeScreenIndicatorController::Refresh();
    return answer;
}

}  // namespace game::claims
