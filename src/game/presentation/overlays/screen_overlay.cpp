/*
 * Shows a ball's value through the runs burst, or as plain text when it has no graphic, and builds
 * a longer tweened flash of its own. That flash is a single sequence, `Seq_Overlay`, into which
 * pops and flares are inserted at multiples of `duration`. The old sequence is killed before a new
 * one is built, so that two never drive the same images.
 */
#include "game/presentation/overlays/screen_overlay.h"

#include "engine/ui/image.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/overlays/six_distance_caption.h"

namespace game {
namespace {

/// The value that each graphic shows.
constexpr std::array kGraphicValues{-6, -5, -4, -3, -2, 0, 1, 2, 3, 4, 6, 8, 12, -1};
constexpr float kTextSeconds = 3, kDistanceSeconds = 2;
constexpr float kRestScale = 2, kLargeScale = 5;

}  // namespace

REGISTER(ScreenOverlay);

// The position found here is also the index into `spr_NumbersList`, so the sprites must keep the
// order of `kGraphicValues`: 6 gives 10, and 5, which is not listed, gives -1.
int ScreenOverlay::GetOverlayListIndex(int value) {
    const auto found = std::ranges::find(kGraphicValues, value);
    return found == kGraphicValues.end() ? -1 : static_cast<int>(found - kGraphicValues.begin());
}

void ScreenOverlay::ShowOverlay(ScreenOverlayType, int value, bool) {
    if (isMatchEnded) return;
    if (GetOverlayListIndex(value) >= 0) return RunEffectsAnim::Instance->ShowRunsEffectsIn(value);

    OverlayImageParent->SetActive(false);
    OverlayTextParent->SetActive(true);
    OverlayText->SetText(std::to_string(value));
    // Drops a hide still pending from an earlier text; otherwise a text shown two seconds after
    // another would vanish after one second instead of three.
    CancelInvoke("HideText");
    Invoke("HideText", kTextSeconds);
}

void ScreenOverlay::StartTweeningOverlay(ScreenOverlayType, int value, bool isWicket) {
    StopTweeningOverlay();
    img_MatchScreen->SetSprite(spr_NumbersList.at(GetOverlayListIndex(value)));
    OverlayImageParent->SetActive(true);
    Seq_Overlay = tween::NewSequence(this);

    img_Out->SetAlpha(0);
    if (isWicket) InsertPop(img_Out, kLargeScale);
    // On a wicket the runs start from scale 0 and grow, while `img_Out` shrinks from 5 to 2.
    InsertPop(img_MatchScreen, isWicket ? 0 : kLargeScale);
    Seq_Overlay.AppendInterval(3 * duration);

    for (const Ref<Node>& background : scoringBackgrounds) {
        background->SetActive(false);
        background->SetActive(value > 0);
    }
    SixDistance->ShowSixDistance();
    Seq_Overlay.InsertCallback(kDistanceSeconds, [this] { SixDistance->SetActive(false); });

    InsertFlare(img_Bg, {1, 6}, 6, {2, 2}, {3, 2});
    for (int k = 0; k < std::ssize(stars); ++k) {
        InsertFlare(stars[k], {k, 2}, 2, {k, 0.5f}, {2 * k, 0.5f});
    }
}

// Moves to the rest scale during beat 1 to 2, holds, and returns to `outerScale` during beat 4 to
// 5. An image that returns to 0 vanishes by its size, so only a larger one needs the fade.
void ScreenOverlay::InsertPop(const Ref<ui::Image>& image, float outerScale) {
    image->SetAlpha(1);
    image->node->SetLocalScale(Vec3(outerScale));
    Seq_Overlay.Insert(duration, tween::Scale(image, kRestScale, duration).Ease(easeType))
        .Insert(4 * duration, tween::Scale(image, outerScale, duration).Ease(EndeaseType));
    if (outerScale > 0) Seq_Overlay.Insert(4 * duration, tween::Fade(image, 0, duration));
}

// Each pair is scaled by `duration`: with 0.5 seconds a beat, a `grow` of {1, 6} runs from 0.5 to
// 3.5 seconds.
void ScreenOverlay::InsertFlare(const Ref<ui::Image>& image, Beats grow, float scale, Beats fadeIn,
                                Beats fadeOut) {
    image->SetAlpha(0);
    image->node->SetLocalScale(Vec3(0));
    Seq_Overlay.Insert(grow.x * duration, tween::Scale(image, scale, grow.y * duration))
        .Insert(fadeIn.x * duration, tween::Fade(image, 1, fadeIn.y * duration))
        .Insert(fadeOut.x * duration, tween::Fade(image, 0, fadeOut.y * duration))
        .Insert(0, tween::LocalRotate(image, {0, 0, -360}, 6 * duration, tween::Turn::Full));
}

}  // namespace game
