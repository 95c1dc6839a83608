#pragma once

#include "game/tournaments/results/panels/result_panel.h"

namespace game {

class ResultScreen_Animator;
struct APIResponse;

/// The result of a match on the free side: the coins, the kit bag and the rating.
class PanelResult_NVRDMode : public ResultPanel {
public:
    void OnClick_NonVrdPlayAgain();

private:
    void ShowDetails(const LevelOverData& data) override;
    void ShowWinnings(const NVRD_ResultData& winnings);
    static void OnKitBags(const APIResponse& reply);

    Ref<ui::Image> img_Kitbag, img_KitbagBG, img_MMRArrow;
    /// The bag tile's caption: `bagText`, or `fullSlotsText` when no bag came for want of a slot.
    Ref<ui::Label> txt_KitBag;
    std::string bagText = "Kit bag", fullSlotsText = "No bag: slots full";
    /// By the kit bag's type.
    std::vector<Asset<Sprite>> kitbagSprites;
    std::vector<Color> kitbagGlows;
    Asset<Sprite> sprite_MMR_Won, sprite_MMR_Lose;
    Ref<ui::Label> txt_CoinsEarned, txt_XP, txt_MMR;
    Ref<ui::Button> btn_FindAnotherMatch;
    Ref<ResultScreen_Animator> resultScreenAnim;

    REFLECT_DERIVED(PanelResult_NVRDMode, ResultPanel, img_Kitbag, img_KitbagBG, img_MMRArrow,
                    txt_KitBag, bagText, fullSlotsText, kitbagSprites, kitbagGlows, sprite_MMR_Won,
                    sprite_MMR_Lose, txt_CoinsEarned, txt_XP, txt_MMR, btn_FindAnotherMatch,
                    resultScreenAnim, OnClick_NonVrdPlayAgain);
};

}  // namespace game
