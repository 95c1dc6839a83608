#pragma once

#include <functional>

#include "game/foundation/scene_glue/custom_animator_tool.h"
#include "game/home/rewards/flights/currency_collect_animation.h"
#include "game/home/rewards/reveal/reward.h"

namespace engine::ui {
class Button;
}

namespace game {

class NonNftKitbagPlayerCard;
struct PlayerCard;

/// The one overlay for whatever is granted outside a kit bag. `onComplete` runs when Done is
/// pressed, unless another reward has replaced this one by then.
class RewardAnimator : public CustomAnimatorTool {
public:
    using Action = std::function<void()>;

    /// The pictures, for those who list rewards.
    RewardTypes rewardTypes;

    void Do_PlayerCard(const AvailableCard& card, const PlayerCard& master, Action onComplete);
    /// Power-ups are booked here; coins and gems are the caller's to book.
    void Do_Animation(const Asset<Sprite>& icon, int quantity, NonvrdRewardType kind,
                      Action onComplete);
    void Do_LevelUp(int newLevel, Action onComplete);
    void Start_Animation() { PlaySteps(Sequece_Reward, this, rewardAnimData); }
    void Test_LevelUp() { Do_LevelUp(5, {}); }

    static CurrencyCollectAnimation::Intensity Get_IntenSity(NonvrdRewardType kind, int quantity);
    static std::string QuantityText(NonvrdRewardType kind, int quantity);

private:
    /// Done runs `dismiss` and then `onComplete`.
    void Show(const Ref<Node>& panel, std::string heading, Action dismiss, Action onComplete);
    void Collect(const Asset<Sprite>& icon, int quantity, NonvrdRewardType kind);
    void Hide() { SetActive(false); }

    Ref<Node> panel_PlayerCard, panel_RewardItem, go_LevelUpCard;
    Ref<NonNftKitbagPlayerCard> nonNftKitbagPlayerCard;
    Ref<ui::Image> img_RewardIcon;
    Ref<ui::Label> txt_RewardQuentity, txt_YouGot, txt_NewLevel;
    Ref<CurrencyCollectAnimation> mCurrencyCollectAnimation;
    Ref<ui::Button> btn_Done;
    Ref<Node> targetPoint_Gems, targetPoint_Coins;
    std::vector<AnimData> rewardAnimData;
    tween::Sequence Sequece_Reward;
    /// Counts the rewards shown, so that the flight of one cannot hide the next.
    int showing = 0;

    REFLECT(RewardAnimator, rewardTypes, panel_PlayerCard, panel_RewardItem, go_LevelUpCard,
            nonNftKitbagPlayerCard, img_RewardIcon, txt_RewardQuentity, txt_YouGot, txt_NewLevel,
            mCurrencyCollectAnimation, btn_Done, targetPoint_Gems, targetPoint_Coins,
            rewardAnimData, Test_LevelUp);
};

}  // namespace game
