/*
 * Shows one reward at a time on a shared overlay: a player card, an item with its quantity, or a
 * new level. The three entry points fill in their content and go through Show, which picks the
 * panel and gives the button its way of closing. Pressing the button runs that closing step and
 * then the caller's completion, which may open the next reward at once. A running count of what
 * was shown keeps a late currency animation from closing such a successor.
 */
#include "game/home/rewards/reveal/reward_animator.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/widgets/non_nft_kitbag_player_card.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr auto kGrantHeading = "you have got";

}  // namespace

REGISTER(RewardAnimator);

void RewardAnimator::Do_PlayerCard(const AvailableCard& card, const PlayerCard& master,
                                   Action onComplete) {
    ORVA_SoundManager::Play_CardReveal();
    Show(panel_PlayerCard, kGrantHeading, [this] { Hide(); }, std::move(onComplete));
    nonNftKitbagPlayerCard->SetPlayerCardData(card, master);
}

void RewardAnimator::Do_Animation(const Asset<Sprite>& icon, int quantity, NonvrdRewardType kind,
                                  Action onComplete) {
    ORVA_SoundManager::Play_RewardReveal();
    img_RewardIcon->SetSprite(icon);
    txt_RewardQuentity->SetText(QuantityText(kind, quantity));
    // The stored power-up count rises as soon as the reward is shown, not when it is dismissed.
    if (kind == NonvrdRewardType::Power2X) {
        const Ref<DataBankManager> store = DataBankManager::Instance();
        store->UpdatePowerUpCount(store->Get_NVRD_2xPowerLeft() + quantity);
    }
    Show(
        panel_RewardItem, kGrantHeading, [=, this] { Collect(icon, quantity, kind); },
        std::move(onComplete));
}

void RewardAnimator::Do_LevelUp(int newLevel, Action onComplete) {
    ORVA_SoundManager::Play_LevelUpXPSelected();
    txt_NewLevel->SetText(std::to_string(newLevel));
    Show(
        go_LevelUpCard, "Your account has leveled up! \n your new Level is", [this] { Hide(); },
        std::move(onComplete));
}

void RewardAnimator::Show(const Ref<Node>& panel, std::string heading, Action dismiss,
                          Action onComplete) {
    // Gives each showing its own number, which Collect compares before it hides the overlay.
    ++showing;
    SetActive(true);
    for (const auto& each : {panel_PlayerCard, panel_RewardItem, go_LevelUpCard})
        each->SetActive(each == panel);
    txt_YouGot->SetText(std::move(heading));
    btn_Done->SetInteractable(true);
    // The button is shared by all rewards. Without this, one press would also run the closing
    // steps and completions of earlier ones.
    btn_Done->onClick.RemoveAll();
    btn_Done->onClick.Add(this, [this, dismiss, onComplete] {
        // Disabled first, so that a second press cannot complete the same reward twice. The
        // completion comes last, because it may call Show again, and a closing step after it would
        // hide the new reward.
        btn_Done->SetInteractable(false);
        dismiss();
        if (onComplete) onComplete();
    });
    Start_Animation();
}

// Coins and gems fly to their counter before the overlay hides; other kinds hide it at once. The
// caller's completion does not wait for the flight. If showing 4 is being collected and the
// completion opens showing 5, the late callback finds 4 unequal to 5 and leaves the overlay open.
void RewardAnimator::Collect(const Asset<Sprite>& icon, int quantity, NonvrdRewardType kind) {
    if (kind != NonvrdRewardType::Gem && kind != NonvrdRewardType::Coin) return Hide();
    const auto hide = WhileAlive(this, [this, mine = showing] {
        if (showing == mine) Hide();
    });
    mCurrencyCollectAnimation->Do_Animation(
        icon, kind == NonvrdRewardType::Gem ? targetPoint_Gems : targetPoint_Coins,
        Get_IntenSity(kind, quantity), hide);
}

CurrencyCollectAnimation::Intensity RewardAnimator::Get_IntenSity(NonvrdRewardType kind,
                                                                  int quantity) {
    using enum CurrencyCollectAnimation::Intensity;
    switch (kind) {
        case NonvrdRewardType::Coin: return quantity > 100 && quantity < 200 ? Mid : Heavy;
        case NonvrdRewardType::Gem: return quantity > 5 && quantity < 10 ? Mid : Heavy;
        default: return Low;
    }
}

// Gives "+1 COIN" for one and "+5 COINS" for five. A power-up has no noun and reads "+3".
std::string RewardAnimator::QuantityText(NonvrdRewardType kind, int quantity) {
    const auto counted = [&](std::string_view noun) {
        return fmt::format("+{} {}{}", quantity, noun, quantity < 2 ? "" : "S");
    };
    switch (kind) {
        case NonvrdRewardType::Gem: return counted("GEM");
        case NonvrdRewardType::Coin: return counted("COIN");
        case NonvrdRewardType::PlayerCard: return counted("PLAYER");
        default: return fmt::format("+{}", quantity);
    }
}

}  // namespace game
