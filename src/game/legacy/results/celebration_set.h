#pragma once

#include "game/home/motion/staging.h"

namespace engine::ui {
class Sparks;
}  // namespace engine::ui

namespace game {

/// How long the steps of a result celebration take, in seconds: the screen's tuning values.
struct CelebrationTiming {
    float glowBGImage_FadeIn = 0.3f;
    /// Each half of the endless glow and ray pulses.
    float glowBGImage_FadeInOut_Loop = 0.5f;
    float raysImageExpand_Speed = 1, raysImageFadeOut_Speed = 0.5f;
    /// Each square's fade, and its scaling; also each gap between the cube-fall sounds.
    float glowBG_Image_FadeInOut = 0.2f, squareScaleAnimationDuration = 0.2f;
    float leafRotateAnim = 0.5f, leafFadeInAnim = 0.3f;
    float victoryTextFallDownAnimSpeed = 0.15f;
    // The shake of the victory group when its word lands: seconds, units and swings a second.
    float duration = 1;
    Vec3 strength{20, 20, 0};
    int vibration = 8;

    REFLECT(CelebrationTiming, glowBGImage_FadeIn, glowBGImage_FadeInOut_Loop,
            raysImageExpand_Speed, raysImageFadeOut_Speed, glowBG_Image_FadeInOut,
            squareScaleAnimationDuration, leafRotateAnim, leafFadeInAnim,
            victoryTextFallDownAnimSpeed, duration, strength, vibration);
};

/// The pieces of one result of a celebration (victory, defeat or tie): a word that lands among a
/// pulsing glow, growing rays, squares that drop in one by one and two leaves that swing open.
/// A set without squares, leaves, back-light or shake group leaves them out.
struct CelebrationSet {
    /// Shown when the cycle starts, and never hidden by a reset.
    Ref<Node> group, particles;
    OptionalRef<Node> backLight;
    Ref<ui::Graphic> glow;
    Ref<Node> rays;
    Ref<ui::Graphic> raysImage;
    /// In the order they drop in; each scales with its own node.
    staging::Graphics squares;
    /// Left, then right.
    staging::Graphics leaves;
    /// The result's word; it scales with its own node.
    Ref<ui::Graphic> word;
    OptionalRef<Node> shakeGroup;
    Ref<ui::Sparks> dust, cubes;

    /// Puts the set back at once. Only the glow's running pulse is stopped: the rays' goes on.
    /// `backLightScale` is where the back-light starts; `wordGrows` also sets the word large.
    void Reset(float backLightScale, bool wordGrows) const;
    void Show() const;
    /// Fades the glow in to 0.85, then pulses it to 1 and back without end.
    void StartGlow(const CelebrationTiming& timing) const;
    /// Grows the rays and fades their picture to `first`, then pulses it to `peak` and back.
    void StartRays(const CelebrationTiming& timing, float first, float peak) const;
    /// The squares fade and scale in one after another; `then` runs once the last is opaque.
    void DropSquares(const CelebrationTiming& timing, const Ref<Object>& owner,
                     std::function<void()> then) const;
    void OpenLeaves(const CelebrationTiming& timing) const;
    /// The word appears large and shrinks into place.
    tween::Tween LandWord(const CelebrationTiming& timing) const;
    /// The defeat's word fades in over half a second while its rays grow and light up fully.
    void RevealWord(const CelebrationTiming& timing) const;
    /// Shakes the group, if the set has one.
    void Shake(const CelebrationTiming& timing) const;

    REFLECT(CelebrationSet, group, particles, backLight, glow, rays, raysImage, squares, leaves,
            word, shakeGroup, dust, cubes);
};

/// Fades each graphic to 1 over its own time, one after another.
tween::Sequence FadeInTurn(const Ref<Object>& owner,
                           const std::vector<std::pair<Ref<ui::Graphic>, float>>& steps);

}  // namespace game
