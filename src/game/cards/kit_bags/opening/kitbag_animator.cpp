/*
 * Runs the motions of the opening panel and keeps the cards that were revealed. Start_Intro leads
 * into the idle motion, Do_CardMoveAnimation adds each new card to mkitbagCards, and
 * Do_FinalCollection spreads that list out. Clear has to run between two bags, or the old cards
 * would be laid out with the new ones.
 */
#include "game/cards/kit_bags/opening/kitbag_animator.h"

#include "engine/ui/rect.h"
#include "game/cards/effects/sound_effect.h"

namespace game {

REGISTER(KitbagAnimator);

void KitbagAnimator::Start_Intro(std::function<void()> onIntroComplete) {
    // Comes before Kill, since a killed sequence can no longer be wound back to its start.
    Sequece_KitbagIdle.Rewind();
    Sequece_KitbagIdle.Kill();
    PlaySteps(Sequece_Intro, this, _animDatas)
        .InsertCallback(0.1f, [this] { PlayEffect(soruce_KitbagIntro); })
        .InsertCallback(0.25f, [this] { PlayEffect(soruce_KitbagStart); })
        .OnComplete([this, onIntroComplete] {
            if (onIntroComplete) onIntroComplete();
            Do_kitbagIdleAnimation();
        });
}

void KitbagAnimator::Do_kitbagIdleAnimation() {
    PlaySteps(Sequece_KitbagIdle, this, mKitbagIdle);
}

void KitbagAnimator::Do_CardMoveAnimation(NodeOf card) {
    Sequece_CardMove.Kill(true);
    if (!mkitbagCards.empty()) {
        mkitbagCards.back()->SetActive(false);
        // The previous card is hidden but stays in the list, so Do_FinalCollection can show it
        // again.
        mkitbagCards.back()->SetParent(node, Keep::Local);
    }
    mkitbagCards.push_back(card);
    card->SetParent(cardParent, Keep::Local);
    card->SetLocalScale(Vec3(1));
    ui::Rect::Of(card)->SetAnchoredPosition({});
    card->SetActive(true);
    PlayEffect(soruce_KitbagCardMove);
    PlaySteps(Sequece_CardMove, this, mCardMoveAnim);
}

void KitbagAnimator::Do_FinalCollection(std::function<void()> onAnimationComplete) {
    Sequece_FinalCollection.Kill();
    Sequece_FinalCollection = tween::NewSequence(this);
    AnimData step = mFinalCollection;
    step.delay = 0;
    for (const Ref<Node>& card : mkitbagCards) {
        card->SetParent(finalCollectionParent, Keep::Local);
        card->SetActive(true);
        step.Set_DynamicTargetObject(ui::Rect::Of(card));
        Set_StartingPoint(step);
        Sequece_FinalCollection.Insert(step.startAt, Get_Tween(step));
        // Only the copy's delay grows: a configured 0.2 gives the cards 0, 0.2 and 0.4, and
        // mFinalCollection keeps its value for the next bag.
        step.delay += mFinalCollection.delay;
    }
    PlayEffect(soruce_KitbagCardCollection);
    Sequece_FinalCollection.OnComplete(std::move(onAnimationComplete));
}

void KitbagAnimator::Clear() {
    // The tweens aim at the cards' rects, so they stop before the cards are destroyed.
    Sequece_FinalCollection.Kill();
    for (const Ref<Node>& card : mkitbagCards) DestroyNow(card);
    mkitbagCards.clear();
}

}  // namespace game
