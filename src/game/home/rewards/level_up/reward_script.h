/*
 * Declares the reward part of the level-up screen as a set of steps that can be started and reset
 * one by one. GlareTravelOnCard_Slot1 leads on to slot 2, and RaysAnimation leads on to
 * CardsShownAnimation; the heading belongs to neither chain and is played by itself. ResetAnim
 * runs all four resets and so prepares every step at once.
 */
#pragma once

#include "game/home/rewards/level_up/underlined_heading.h"

namespace game {

/// The rewards of the level-up screen: two cards that unfold, and then a sweep of light that deals
/// out the cards that were won.
class RewardScript : public Behaviour {
public:
    // One unfolding card and the glare that crosses it. Of the three glare marks just the height
    // is used: the glare is set to the start, then moves to the middle and on to the end.
    struct RewardSlot {
        Ref<Node> glare, glareStart, glareMid, glareEnd;
        Ref<ui::Graphic> card, picture, smallInfo, briefInfo;

        REFLECT(RewardSlot, glare, glareStart, glareMid, glareEnd, card, picture, smallInfo,
                briefInfo);
    };

    void ChallengeResultAnim() { heading.Play(); }
    void GlareTravelOnCard_Slot1();
    void GlareTravelOnCard_Slot2();
    void RaysAnimation();
    void CardsShownAnimation();

    void ResetAnim();
    void ResetChallengeResultAnim() { heading.Reset(); }
    void ResetGlareTravelOnCard();
    void RaysResetAnimation();
    void CardsResetShownAnimation();

private:
    tween::Sequence Unfold(const RewardSlot& slot);
    void SweepRays(const Ref<ui::Graphic>& rays, const Ref<ui::Rect>& exit);

    UnderlinedHeading heading;
    RewardSlot slot1, slot2;
    // When false, the chain ends after slot 1.
    bool enableSeconAnim = true;
    // RaysAnimation shows the first and hides the second.
    Ref<Node> shownUpReward_GO, levelUpReward_GO;
    Ref<ui::Graphic> raysGlow, rays1, rays2, raysText;
    // The x where both rays begin, and the two where they leave: rays1 goes to raysReference2 and
    // rays2 to raysReference1.
    Ref<ui::Rect> raysInitialReference, raysReference1, raysReference2;
    staging::Graphics cards;
    /// One to a card.
    std::vector<Ref<ui::Rect>> cardPlaces;
    Ref<ui::Rect> cardsInitialReference, cardsGlow, cardsGlowReference;

    // The members called speeds here and below are durations in seconds, so a larger value makes a
    // slower movement. Unfold even adds one of them to a waiting time.
    float glareTravelToMidPointSpeed = 0.2f, glareStayDuration = 0.3f,
          glareTravelToEndPointSpeed = 0.3f;
    float cardExpandSpeed = 0.3f, rewardImage_FadeInSpeed = 0.3f, rewardTextFadeInSpeed = 0.2f;
    float raysGlowFadeIn = 0.15f, raysGlowFadeOut = 0.25f, raysGlowFadeOutDelayForRaysTravel = 0.8f;
    float raysImageFadeIn = 0.2f, raysFadeInStay = 0.6f, raysImageFadeOut = 0.3f;
    float raysTravelInSpeed = 0.3f, raysStayDuration = 0.7f, raysTravelOutSpeed = 0.3f;
    float cardsAssignPositionDuration = 0.5f;
    // Kept because the loop runs until it is killed, which CardsShownAnimation does before
    // starting the next one. It is run-time state and is not reflected.
    tween::Tween glowLoop;

    REFLECT(RewardScript, heading, slot1, slot2, enableSeconAnim, shownUpReward_GO,
            levelUpReward_GO, raysGlow, rays1, rays2, raysText, raysInitialReference,
            raysReference1, raysReference2, cards, cardPlaces, cardsInitialReference, cardsGlow,
            cardsGlowReference, glareTravelToMidPointSpeed, glareStayDuration,
            glareTravelToEndPointSpeed, cardExpandSpeed, rewardImage_FadeInSpeed,
            rewardTextFadeInSpeed, raysGlowFadeIn, raysGlowFadeOut,
            raysGlowFadeOutDelayForRaysTravel, raysImageFadeIn, raysFadeInStay, raysImageFadeOut,
            raysTravelInSpeed, raysStayDuration, raysTravelOutSpeed, cardsAssignPositionDuration,
            ChallengeResultAnim, GlareTravelOnCard_Slot1, GlareTravelOnCard_Slot2, RaysAnimation,
            CardsShownAnimation, ResetAnim, ResetChallengeResultAnim, ResetGlareTravelOnCard,
            RaysResetAnimation, CardsResetShownAnimation);
};

}  // namespace game
