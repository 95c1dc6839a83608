#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Rect;
}  // namespace engine::ui

namespace game {

/// Slides the home frame's four edge panels off the screen and back; they start off it. The last
/// request wins, and the callback of one that it cuts short never runs.
class HomeScreenSlideAnimation : public Behaviour {
public:
    using Callback = std::function<void()>;

    void PlaySlideAnimation(bool slideIn, Callback callback = {});
    /// The side panels alone, while the economy buttons change size. It leaves the blocker on.
    void SwitchAnimation(bool slideIn, bool isVrd, Callback callback = {});
    /// Shows one economy side at once.
    void SetData(bool isVrd);
    void PlayTopPanelSlideIn();
    void PlayTopPanelSlideOut(Callback callback = {});
    void ResetState() { slide.Kill(); }

private:
    void Awake() override;
    void Start() override;
    float Begin(bool slideIn);
    void SlideSides(bool slideIn, float seconds);
    void ShowCenterImage(bool isVrd);

    Ref<ui::Rect> topPanel, leftPanel, rightPanel, bottomPanel;
    /// From the resting places to those off the screen.
    float topPanelSlideOutDistance = 300, bottomPanelSlideOutDistance = -500;
    float leftPanelSlideOutDistance = -1000, rightPanelSlideOutDistance = 1000;
    float slideOutDuration = 0.2f, slideInDuration = 0.3f;
    Ref<Node> vrdCenterImage, nvrdCenterImage, vrdButton, nonVrdButton;
    /// Takes every touch while the frame moves.
    Ref<Node> blocker;

    float topRest = 0, bottomRest = 0, leftRest = 0, rightRest = 0;
    tween::Sequence slide;

    REFLECT(HomeScreenSlideAnimation, topPanel, leftPanel, rightPanel, bottomPanel,
            topPanelSlideOutDistance, bottomPanelSlideOutDistance, leftPanelSlideOutDistance,
            rightPanelSlideOutDistance, slideOutDuration, slideInDuration, vrdCenterImage,
            nvrdCenterImage, vrdButton, nonVrdButton, blocker);
};

}  // namespace game
