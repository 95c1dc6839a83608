#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/foundation/scene_glue/custom_animator_tool.h"

namespace game {

/// The motion of the opening panel. The steps are listed in its prefab.
class KitbagAnimator : public CustomAnimatorTool {
public:
    /// The bag idles once this has ended.
    void Start_Intro(std::function<void()> onIntroComplete = {});
    void Do_kitbagIdleAnimation();
    /// Takes the card over, and puts the one before it away.
    void Do_CardMoveAnimation(NodeOf card);
    /// Lays out all the cards, one after another.
    void Do_FinalCollection(std::function<void()> onAnimationComplete = {});
    /// Destroys the cards.
    void Clear();

private:
    Ref<Node> finalCollectionParent, cardParent;
    std::vector<AnimData> _animDatas, mCardMoveAnim, mKitbagIdle;
    /// Applied to each card; its delay is that from one card to the next.
    AnimData mFinalCollection;
    Ref<AudioSource> soruce_KitbagIntro, soruce_KitbagStart, soruce_KitbagCardMove,
        soruce_KitbagCardCollection;

    std::vector<Ref<Node>> mkitbagCards;
    tween::Sequence Sequece_Intro, Sequece_CardMove, Sequece_KitbagIdle, Sequece_FinalCollection;

    REFLECT(KitbagAnimator, finalCollectionParent, cardParent, _animDatas, mCardMoveAnim,
            mKitbagIdle, mFinalCollection, soruce_KitbagIntro, soruce_KitbagStart,
            soruce_KitbagCardMove, soruce_KitbagCardCollection);
};

}  // namespace game
