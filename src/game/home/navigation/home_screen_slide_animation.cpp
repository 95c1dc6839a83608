/*
 * Animates the home frame between its resting places and places off the screen. `Awake` records
 * where the panels rest, `Start` moves them away, and each later target is worked out from the
 * recorded places, so interrupted slides never add up to a drift. The full slide and the economy
 * switch share one sequence, `slide`, which `Begin` kills and makes anew. The top panel can also
 * move alone, outside that sequence.
 */
#include "game/home/navigation/home_screen_slide_animation.h"

#include "engine/ui/rect.h"
#include "game/home/screen/economy_side.h"

namespace game {
namespace {

/// The button of the economy side that is not shown is smaller.
float ButtonScale(bool chosen) {
    return chosen ? 1 : 0.75f;
}

}  // namespace

REGISTER(HomeScreenSlideAnimation);

void HomeScreenSlideAnimation::Awake() {
    // Must be read before `Start` shifts the panels, or the places off the screen would be taken
    // for the resting ones.
    topRest = topPanel->AnchoredPosition().y;
    bottomRest = bottomPanel->AnchoredPosition().y;
    leftRest = leftPanel->AnchoredPosition().x;
    rightRest = rightPanel->AnchoredPosition().x;
}

void HomeScreenSlideAnimation::Start() {
    const auto shift = [](const Ref<ui::Rect>& panel, Vec2 by) {
        panel->SetAnchoredPosition(panel->AnchoredPosition() + by);
    };
    shift(topPanel, {0, topPanelSlideOutDistance});
    shift(bottomPanel, {0, bottomPanelSlideOutDistance});
    shift(leftPanel, {leftPanelSlideOutDistance, 0});
    shift(rightPanel, {rightPanelSlideOutDistance, 0});
}

float HomeScreenSlideAnimation::Begin(bool slideIn) {
    // Only the completion of `PlaySlideAnimation` turns the blocker off again, so a slide that is
    // cut short leaves it on for its successor.
    blocker->SetActive(true);
    ResetState();
    slide = tween::NewSequence(this);
    return slideIn ? slideInDuration : slideOutDuration;
}

void HomeScreenSlideAnimation::SlideSides(bool slideIn, float seconds) {
    // Everything is inserted at time 0, so the panels move together. With a rest of 0 and a
    // distance of -1000, the left panel goes to 0 when sliding in and to -1000 when sliding out.
    slide.Insert(0, tween::AnchorMoveX(
                        leftPanel, leftRest + (slideIn ? 0 : leftPanelSlideOutDistance), seconds));
    slide.Insert(
        0, tween::AnchorMoveX(rightPanel, rightRest + (slideIn ? 0 : rightPanelSlideOutDistance),
                              seconds));
}

void HomeScreenSlideAnimation::PlaySlideAnimation(bool slideIn, Callback callback) {
    const float seconds = Begin(slideIn);
    // Read once at the start, so the image shown at the end matches the side that was current when
    // the slide began.
    const bool isVrd = EconomySide::IsVrd();
    SlideSides(slideIn, seconds);
    slide.Insert(0, tween::AnchorMoveY(topPanel, topRest + (slideIn ? 0 : topPanelSlideOutDistance),
                                       seconds));
    slide.Insert(
        0, tween::AnchorMoveY(bottomPanel, bottomRest + (slideIn ? 0 : bottomPanelSlideOutDistance),
                              seconds));
    slide.OnComplete([=, this] {
        ShowCenterImage(isVrd);
        blocker->SetActive(false);
        if (callback) callback();
    });
}

void HomeScreenSlideAnimation::SwitchAnimation(bool slideIn, bool isVrd, Callback callback) {
    const float seconds = Begin(slideIn);
    SlideSides(slideIn, seconds);
    slide.Insert(0, tween::Scale(vrdButton, ButtonScale(isVrd), seconds));
    slide.Insert(0, tween::Scale(nonVrdButton, ButtonScale(!isVrd), seconds));
    slide.OnComplete([=, this] {
        // The picture changes only when the side panels have finished moving, whereas the buttons
        // change size along with them.
        ShowCenterImage(isVrd);
        if (callback) callback();
    });
}

void HomeScreenSlideAnimation::SetData(bool isVrd) {
    ShowCenterImage(isVrd);
    vrdButton->SetLocalScale(Vec3(ButtonScale(isVrd)));
    nonVrdButton->SetLocalScale(Vec3(ButtonScale(!isVrd)));
}

void HomeScreenSlideAnimation::ShowCenterImage(bool isVrd) {
    vrdCenterImage->SetActive(isVrd);
    nvrdCenterImage->SetActive(!isVrd);
}

void HomeScreenSlideAnimation::PlayTopPanelSlideIn() {
    // This tween is not part of `slide`, so `ResetState` does not stop it.
    tween::AnchorMoveY(topPanel, topRest, slideInDuration);
}

void HomeScreenSlideAnimation::PlayTopPanelSlideOut(Callback callback) {
    // Takes half the usual time, 0.1 seconds by default, as a short step before whatever the
    // callback starts.
    tween::AnchorMoveY(topPanel, topRest + topPanelSlideOutDistance, slideOutDuration / 2)
        .OnComplete(std::move(callback));
}

}  // namespace game
