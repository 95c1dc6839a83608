/*
 * Plays the reward cards in two separate chains and puts them back to their starting state. The
 * first chain unfolds slot 1 and then slot 2; the second sweeps light across the screen and then
 * deals out the cards. The tweens mostly name just their end values, so the matching reset has to
 * run before a chain is played again, or there is little left to see move.
 */
#include "game/home/rewards/level_up/reward_script.h"

#include "game/presentation/audio/sound_manager_ui.h"

namespace game {
namespace {

constexpr float kUnfoldPitch = 1.5f;
constexpr float kGlowAlpha = 0.5f;

}  // namespace

REGISTER(RewardScript);

// The second slot waits for the card's sequence, not the glare's. With the default times that is
// 0.3 + 0.3 + 0.2 + 0.2 = 1 second.
void RewardScript::GlareTravelOnCard_Slot1() {
    Unfold(slot1).OnComplete([this] { GlareTravelOnCard_Slot2(); });
}

// Also works as an entry of its own. With the switch off, slot 2 stays as the reset left it: flat
// and transparent.
void RewardScript::GlareTravelOnCard_Slot2() {
    if (enableSeconAnim) Unfold(slot2);
}

// Starts two sequences side by side and returns the card's, so that a caller can chain on it. The
// glare travels 0.2 s, rests 0.2 + 0.3 = 0.5 s and leaves in 0.3 s, which by default ends together
// with the card after 1 second. A change to one set of times breaks that match.
tween::Sequence RewardScript::Unfold(const RewardSlot& slot) {
    SoundManagerUI::LevelUpAudio(kUnfoldPitch);
    tween::NewSequence(this)
        .Append(tween::LocalMoveY(slot.glare, slot.glareMid->LocalPosition().y,
                                  glareTravelToMidPointSpeed))
        .AppendInterval(glareTravelToMidPointSpeed + glareStayDuration)
        .Append(tween::LocalMoveY(slot.glare, slot.glareEnd->LocalPosition().y,
                                  glareTravelToEndPointSpeed));
    return tween::NewSequence(this)
        .Append(tween::ScaleY(slot.card, 1, cardExpandSpeed))
        .Join(tween::Fade(slot.card, 1, cardExpandSpeed))
        .Append(tween::Fade(slot.picture, 1, rewardImage_FadeInSpeed))
        .Append(tween::Fade(slot.smallInfo, 1, rewardTextFadeInSpeed))
        .Append(tween::Fade(slot.briefInfo, 1, rewardTextFadeInSpeed));
}

void RewardScript::RaysAnimation() {
    shownUpReward_GO->SetActive(true);
    levelUpReward_GO->SetActive(false);
    const auto glow = [this] {
        return staging::Flash(raysGlow, raysGlowFadeIn, 0, raysGlowFadeOut, kGlowAlpha);
    };
    // The cards are dealt when the second flash of the glow is over. The sweeps and the text below
    // run beside this sequence and do not hold it up.
    tween::NewSequence(this)
        .Append(glow())
        .AppendInterval(raysGlowFadeOutDelayForRaysTravel)
        .Append(glow())
        .OnComplete([this] { CardsShownAnimation(); });
    // The exits are crossed: the first rays leave towards the second reference, and the second
    // towards the first. Both set out from the same x, so this is what parts them.
    SweepRays(rays1, raysReference2);
    SweepRays(rays2, raysReference1);
    staging::Flash(raysText, raysImageFadeIn, 0.8f, raysImageFadeOut);
    tween::DelayedCall(this, 0, [] { SoundManagerUI::GlowTravelSoundLeagueCredits(); });
    tween::DelayedCall(this, 1, [] { SoundManagerUI::GlowTravelSoundExit(); });
}

void RewardScript::SweepRays(const Ref<ui::Graphic>& rays, const Ref<ui::Rect>& exit) {
    tween::NewSequence(this)
        .Append(tween::Fade(rays, 1, raysImageFadeIn))
        .AppendInterval(raysFadeInStay + raysImageFadeOut);
    // The move has its own sequence so that it overlaps the fade. By default it takes 0.3 s to
    // reach x = 0, stays 0.7 s and leaves in 0.3 s.
    tween::NewSequence(this)
        .Append(tween::AnchorMoveX(rays->GetRect(), 0, raysTravelInSpeed))
        .AppendInterval(raysStayDuration)
        .Append(
            tween::AnchorMoveX(rays->GetRect(), exit->AnchoredPosition().x, raysTravelOutSpeed));
}

void RewardScript::CardsShownAnimation() {
    for (size_t i = 0; i < cards.size(); ++i) {
        // There must be at least as many places as cards, since at() throws for a missing one.
        tween::AnchorMove(cards[i]->GetRect(), cardPlaces.at(i)->AnchoredPosition(),
                          cardsAssignPositionDuration);
    }
    staging::Fade(cards, 1, 0.7f);
    // The loop has no end of its own, so the previous one must be stopped before another starts on
    // the same glow. Rewinding comes first, while the tween still exists, so that the new loop
    // sets out from the original position and not from wherever the glow had got to.
    glowLoop.Rewind();
    glowLoop.Kill();
    glowLoop = tween::AnchorMove(cardsGlow, cardsGlowReference->AnchoredPosition(), 2)
                   .Loops(tween::kForever);
}

void RewardScript::ResetAnim() {
    ResetChallengeResultAnim();
    ResetGlareTravelOnCard();
    RaysResetAnimation();
    CardsResetShownAnimation();
}

// Flattens and hides both cards, the state from which Unfold grows them, and takes each glare back
// to its start.
void RewardScript::ResetGlareTravelOnCard() {
    for (const RewardSlot* slot : {&slot1, &slot2}) {
        staging::SetY(ui::Rect::Of(slot->glare),
                      ui::Rect::Of(slot->glareStart)->AnchoredPosition().y);
        staging::SetScaleY(slot->card, 0);
        staging::SetAlpha({slot->card, slot->picture, slot->smallInfo, slot->briefInfo}, 0);
    }
}

void RewardScript::RaysResetAnimation() {
    staging::SetAlpha({raysGlow, rays1, rays2, raysText}, 0);
    staging::SetAlpha(cards, 0);
    for (const auto& rays : {rays1, rays2})
        staging::SetX(rays->GetRect(), raysInitialReference->AnchoredPosition().x);
}

// Stacks the cards on one spot, from which CardsShownAnimation spreads them. The alpha is cleared
// here too, so this reset does not rely on RaysResetAnimation.
void RewardScript::CardsResetShownAnimation() {
    for (const Ref<ui::Graphic>& card : cards)
        card->GetRect()->SetAnchoredPosition(cardsInitialReference->AnchoredPosition());
    staging::SetAlpha(cards, 0);
}

}  // namespace game
