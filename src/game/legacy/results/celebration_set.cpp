/*
 * Animates a result celebration by putting its pieces at a starting alpha, scale and turn and then
 * tweening them to rest. Reset supplies the starting values, so it belongs before the other steps:
 * a square already at scale 1 would have nothing to shrink from. The methods keep no progress of
 * their own, and the caller orders the steps.
 */
#include "game/legacy/results/celebration_set.h"

#include "engine/ui/sparks.h"

namespace game {
namespace {

constexpr float kSquareStartScale = 5, kWordStartScale = 5;
constexpr float kLeafStartDegrees = 80;
constexpr float kGlowFirstAlpha = 0.85f;
constexpr float kWordFadeSeconds = 0.5f;

}  // namespace

void CelebrationSet::Reset(float backLightScale, bool wordGrows) const {
    if (backLight) backLight->SetLocalScale(Vec3(backLightScale));
    // The endless pulse has to stop before the alpha is cleared, or it would go on writing its own
    // value and light the glow again.
    tween::Kill(glow);
    glow->SetAlpha(0);
    for (const Ref<ui::Graphic>& square : squares) {
        square->SetAlpha(0);
        square->node->SetLocalScale(Vec3(kSquareStartScale));
    }
    for (size_t i = 0; i < leaves.size(); ++i) {
        staging::SetTurn(leaves[i], i == 0 ? kLeafStartDegrees : -kLeafStartDegrees);
        leaves[i]->SetAlpha(0);
    }
    word->SetAlpha(0);
    if (wordGrows) word->node->SetLocalScale(Vec3(kWordStartScale));
    raysImage->SetAlpha(0);
    // Only the width is closed, so the later scaling to 1 opens the rays sideways.
    rays->SetLocalScale({0, 1, 1});
    dust->Stop();
    cubes->Stop();
}

void CelebrationSet::Show() const {
    group->SetActive(true);
    particles->SetActive(true);
}

void CelebrationSet::StartGlow(const CelebrationTiming& timing) const {
    // The callback runs after this call has returned, so it holds copies of the graphic and the
    // time rather than references to the set or the timing.
    const Ref<ui::Graphic> pulsing = glow;
    const float half = timing.glowBGImage_FadeInOut_Loop;
    tween::Fade(glow, kGlowFirstAlpha, timing.glowBGImage_FadeIn).OnComplete([pulsing, half] {
        tween::Fade(pulsing, 1, half).Loops(tween::kForever, tween::Loop::Yoyo);
    });
}

void CelebrationSet::StartRays(const CelebrationTiming& timing, float first, float peak) const {
    tween::Scale(rays, 1.0f, timing.raysImageExpand_Speed);
    const Ref<ui::Graphic> pulsing = raysImage;
    const float half = timing.glowBGImage_FadeInOut_Loop;
    tween::Fade(raysImage, first, timing.raysImageFadeOut_Speed).OnComplete([pulsing, peak, half] {
        tween::Fade(pulsing, peak, half).Loops(tween::kForever, tween::Loop::Yoyo);
    });
}

void CelebrationSet::DropSquares(const CelebrationTiming& timing, const Ref<Object>& owner,
                                 std::function<void()> then) const {
    // Two sequences run side by side, each taking the squares in turn. At the default 0.2 seconds
    // for both, a square fades and shrinks together and three squares take 0.6 seconds; with
    // unequal times the two drift apart.
    tween::Sequence fades = tween::NewSequence(owner), scales = tween::NewSequence(owner);
    for (const Ref<ui::Graphic>& square : squares) {
        fades.Append(tween::Fade(square, 1, timing.glowBG_Image_FadeInOut));
        scales.Append(tween::Scale(square, 1.0f, timing.squareScaleAnimationDuration));
    }
    if (then) fades.OnComplete(std::move(then));
}

void CelebrationSet::OpenLeaves(const CelebrationTiming& timing) const {
    for (const Ref<ui::Graphic>& leaf : leaves) {
        tween::LocalRotate(leaf, Vec3(0), timing.leafRotateAnim);
        tween::Fade(leaf, 1, timing.leafFadeInAnim);
    }
}

tween::Tween CelebrationSet::LandWord(const CelebrationTiming& timing) const {
    // The word is opaque from the start, so its fall from the scale set by Reset is seen. The
    // tween is returned for the caller to add an owner or a follow-up.
    word->SetAlpha(1);
    return tween::Scale(word, 1.0f, timing.victoryTextFallDownAnimSpeed);
}

void CelebrationSet::RevealWord(const CelebrationTiming& timing) const {
    // The word's scale is left alone: after a Reset with wordGrows it would fade in at five times
    // its size.
    tween::Fade(word, 1, kWordFadeSeconds);
    tween::Fade(raysImage, 1, timing.raysImageFadeOut_Speed);
    tween::Scale(rays, 1.0f, timing.raysImageExpand_Speed);
}

void CelebrationSet::Shake(const CelebrationTiming& timing) const {
    if (shakeGroup)
        tween::ShakePosition(shakeGroup, timing.duration, timing.strength, timing.vibration);
}

tween::Sequence FadeInTurn(const Ref<Object>& owner,
                           const std::vector<std::pair<Ref<ui::Graphic>, float>>& steps) {
    tween::Sequence sequence = tween::NewSequence(owner);
    for (const auto& [graphic, seconds] : steps) sequence.Append(tween::Fade(graphic, 1, seconds));
    return sequence;
}

}  // namespace game
