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

    Ref<Node> panel_KitBag;
    Ref<ui::Image> img_Kitbag, img_KitbagBG, img_MMRArrow;
    /// By the kit bag's type.
    std::vector<Asset<Sprite>> kitbagSprites;
    std::vector<Color> kitbagGlows;
    Asset<Sprite> sprite_MMR_Won, sprite_MMR_Lose;
    Ref<ui::Label> txt_CoinsEarned, txt_XP, txt_MMR;
    Ref<ui::Button> btn_FindAnotherMatch;
    Ref<ResultScreen_Animator> resultScreenAnim;

    REFLECT_DERIVED(PanelResult_NVRDMode, ResultPanel, panel_KitBag, img_Kitbag, img_KitbagBG,
                    img_MMRArrow, kitbagSprites, kitbagGlows, sprite_MMR_Won, sprite_MMR_Lose,
                    txt_CoinsEarned, txt_XP, txt_MMR, btn_FindAnotherMatch, resultScreenAnim,
                    OnClick_NonVrdPlayAgain);
};

}  // namespace game
