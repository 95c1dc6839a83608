/*
 * Shows one of three result sprites on a single image, so a new result replaces the last.
 * `ShowResult` swaps the sprite and starts one animator state, and `Hide` plays another without
 * touching the sprite; both state names are reflected fields.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// The picture that goes with an umpire's signal.
class VisualAnimations : public Behaviour {
public:
    enum class Result { Out, Sixer, Boundary };

    void ShowResult(Result result);
    void Hide() { animator->Play(idleAnimationStr); }

private:
    Ref<Animator> animator;
    Ref<ui::Image> quickShowImage;
    Asset<Sprite> outSprite, boundarySprite, sixerSprite;
    std::string quickShowAnimationStr, idleAnimationStr;

    REFLECT(VisualAnimations, animator, quickShowImage, outSprite, boundarySprite, sixerSprite,
            quickShowAnimationStr, idleAnimationStr);
};

}  // namespace game
