#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class SixDistanceCaption;

/// Two overlays: the burst that shows a ball's runs, and the banner of a win or a loss. An
/// instance may be wired for either or both.
class RunEffectsAnim : public Behaviour {
public:
    /// The score of a ball that took a wicket.
    static constexpr int kWicket = 100;

    /// The one that shows the burst.
    static inline Ref<RunEffectsAnim> Instance;

    /// -6 to 6, the doubled 8, 10 and 12, or `kWicket`.
    void ShowRunsEffectsIn(int scoreIndex);
    /// Shows the banner, then hides this node and calls back.
    void Start_Animation(bool didWeWon, float totalDuration, std::function<void()> onComplete);
    void ShowVictory();
    void ShowDefeat();
    void HideAllEffects();
    /// Puts away the last ball's runs, burst and all, before they have run their course.
    void HideRunsBurst();

private:
    struct BannerLook;

    void Awake() override;
    void PlayBurst();
    void StopBurst();
    void PlayAnimation(bool isVictory, float totalDuration, std::function<void()> onComplete);
    tween::Sequence SweepArrows(const Ref<ui::Image>& first, const Ref<ui::Image>& second,
                                float from, float to, const BannerLook& look);

    OptionalRef<Node> runEffectGO;
    OptionalRef<ui::Image> runsImg, effectToUp, effectToBottom;
    OptionalRef<SixDistanceCaption> SixDistance;
    std::vector<Asset<Sprite>> runsSprites, effectSprites;
    tween::Sequence runsSequence;

    OptionalRef<Node> resultEffectGO, victoryParticles, backSparks;
    OptionalRef<ui::Image> centerImg, LeftArrow1, LeftArrow2, RightArrow1, RightArrow2;
    Asset<Sprite> vic_ArrowSprite, vic_CenterImgSprite, def_ArrowSprite, def_CenterImgSprite;
    /// The x that the arrows sweep to, and the x that they start from.
    float leftValue = 0, rightValue = 0, defaultValLeft = 0, defaultValRight = 0;
    float totalDurtionofAnim = 4;

    REFLECT(RunEffectsAnim, runEffectGO, runsImg, effectToUp, effectToBottom, SixDistance,
            runsSprites, effectSprites, resultEffectGO, victoryParticles, backSparks, centerImg,
            LeftArrow1, LeftArrow2, RightArrow1, RightArrow2, vic_ArrowSprite, vic_CenterImgSprite,
            def_ArrowSprite, def_CenterImgSprite, leftValue, rightValue, totalDurtionofAnim,
            ShowRunsEffectsIn, ShowVictory, ShowDefeat, HideAllEffects);
};

}  // namespace game
