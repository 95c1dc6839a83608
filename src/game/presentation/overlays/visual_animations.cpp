/*
 * Picks the sprite of a result, puts it on the shared image and plays the quick-show state.
 */
#include "game/presentation/overlays/visual_animations.h"

namespace game {

REGISTER(VisualAnimations);

void VisualAnimations::ShowResult(Result result) {
    const Asset<Sprite>& sprite = result == Result::Out     ? outSprite
                                  : result == Result::Sixer ? sixerSprite
                                                            : boundarySprite;
    // A result without a sprite leaves the picture and the animation as they were.
    if (!sprite) return;
    quickShowImage->SetSprite(sprite);
    animator->Play(quickShowAnimationStr);
}

}  // namespace game
