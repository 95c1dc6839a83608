#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class TopbarManager;

/// A gift box of a few coins or tokens. Its close button waits a moment, unless the box is
/// opened first.
class GiftHandler : public Behaviour {
public:
    static constexpr auto kGiftsKey = "FYR2_Gift_version1";
    static constexpr float kCloseDelay = 3;

    bool CheckForButton = false;
    float timerToEnableButton = kCloseDelay;

    void EnableGiftPanel(OptionalRef<TopbarManager> manager);
    /// Opens the box and pays: the gift is given here, and closing the box unopened keeps it.
    void OpenRewardsSection();
    void CloseGiftPanel();
    /// Whether its close button is on show, so that the back key may close it as that would.
    bool CanClose() const;

    /// Told each time a gift is paid, so that the home can mark its gift as taken.
    std::function<void()> onOpened;

private:
    void Update() override;

    Ref<Node> obj_GiftSection, obj_RewardsSection, btn_CloseGift;
    /// Coins first, then tokens.
    std::vector<Asset<Sprite>> spr_Gifts;
    Ref<ui::Image> img_Gift;
    Ref<ui::Label> txt_Reward;
    OptionalRef<TopbarManager> topbarManager;

    REFLECT(GiftHandler, obj_GiftSection, obj_RewardsSection, btn_CloseGift, spr_Gifts, img_Gift,
            txt_Reward, OpenRewardsSection, CloseGiftPanel);
};

}  // namespace game
