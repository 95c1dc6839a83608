#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Group;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// Asks for one to five stars. Four or more open the game's page; fewer, a mail for feedback.
class RateUsScript : public Behaviour {
public:
    int rateStarCount = 0;

    void ShowRatePopUp();
    void SetStars(int count);
    void OnStarButtonClick(int count);
    void OnCloseButtonClick();
    void OnRateButtonClick();

private:
    Ref<ui::Group> canvasGroup;
    Ref<ui::Label> rateButtonText;
    std::vector<Ref<ui::Image>> starButtons;
    Asset<Sprite> starGlow, starDull;

    REFLECT(RateUsScript, canvasGroup, rateButtonText, starButtons, starGlow, starDull,
            ShowRatePopUp, OnStarButtonClick, OnCloseButtonClick, OnRateButtonClick);
};

}  // namespace game
