#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// The top bar of the single-player screens.
class TopbarManager : public Behaviour {
public:
    void UpdateTopBar();
    void UpdateXPLevel();
    void UpdateUserProfileTopPanel();
    void SetCoinsEarnedUI(int totCoins);
    void SetXPSEarnedUI(int totXPS);
    /// Waits a frame; what was earned is not shown.
    void UpdateTopBarUIWithAnim(int coinsEarned, int xpsEarned);

private:
    void Start() override { UpdateTopBar(); }
    void OnApplicationFocus(bool focused) override;
    Routine AfterAFrame();

    /// Their parents are the whole counters.
    OptionalRef<ui::Label> textTotCoins, textTotCash;
    OptionalRef<ui::Label> txt_VrdUt;
    /// The parents of the fill and of the level's text are the whole bar and the whole disc.
    Ref<ui::Image> sliderXPs, img_ProfilePic;
    Ref<ui::Label> txtXPProgress, txtLevel, txt_NickName;
    bool isNFTMode = false;
    /// Off where a screen leaves the level out.
    bool showsLevel = true;

    REFLECT(TopbarManager, textTotCoins, textTotCash, txt_VrdUt, sliderXPs, img_ProfilePic,
            txtXPProgress, txtLevel, txt_NickName, isNFTMode, showsLevel, UpdateTopBar);
};

}  // namespace game
