#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/home/rewards/level_up/underlined_heading.h"
#include "game/legacy/results/celebration_set.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

/// The result of a quick or tournament match of the single-player game: the two sides with their
/// scores, a victory, defeat or tie celebration, the flags sliding in over a strip in both sides'
/// colours, and a bar whose coins and experience count up. Its host passes everything in and says
/// what the buttons do; the screen stores nothing.
class QuickMatchResultScreen : public Behaviour {
public:
    void SetUpScreens(std::string team1name, std::string team2name, std::string team1score,
                      std::string team2score, std::string infoText, Asset<Sprite> team1flag,
                      Asset<Sprite> team2flag);
    /// The same, leaving the coin line as it is.
    void SetUpScreensForTournament(std::string team1name, std::string team2name,
                                   std::string team1score, std::string team2score,
                                   std::string infoText, Asset<Sprite> team1flag,
                                   Asset<Sprite> team2flag);
    void SetCoinVal(int coins) { coinsEarned = coins; }
    void SetUpXPValue(int expVal) { expEarned = expVal; }

    void QuickMatchVictoryResultAnimation();
    void QuickMatchDefeatResultAnimation();
    void QuickMatchTiedResultAnimation();
    /// The tie, without putting the tie's pieces back first.
    void QuickMatchTiedAnimation();

    void QuickMatchAnimationReset();
    void ResetChallengeResultAnim() { heading.Reset(); }
    void ResetBottomButtonAnimAction();
    void ResetVictoryCycleAnim() { victory.Reset(kVictoryBackLightScale, true); }
    void ResetTiedCycleAnim() { tied.Reset(kVictoryBackLightScale, true); }
    void ResetDefeatCycleAnim() { defeat.Reset(1, false); }
    void ResetGradientStripAnimation();
    void FlagResetAnimation();

    static constexpr float kVictoryBackLightScale = 2.5f;
    /// Frames a count may take, in seconds, before it shows its amount at once.
    static constexpr float kCoinCountSeconds = 3, kExperienceCountSeconds = 2;

private:
    void Update() override;
    void WriteScores(std::string team1name, std::string team2name, std::string team1score,
                     std::string team2score, std::string infoText, Asset<Sprite> team1flag,
                     Asset<Sprite> team2flag);
    void TakeCountryColours();
    void PlayCycle(CelebrationSet& set);
    void DefeatCycleAnim();
    Routine CubeUIFallSound();
    Routine TextFallAnim(CelebrationSet* set);
    Routine DefeatTextAnim();
    void BottomButtonAnimAction();
    void GradientStripAnimation();
    void SlotsEnableAnimation();
    void LeftFlagAnimation();
    void RightFlagAnimation();
    Routine FlagImageGlareEffect(Ref<ui::Rect> glare, bool startsCounts);
    void CoinsScrumbleAnimation();

    UnderlinedHeading heading;
    // The score panel.
    Ref<ui::Label> team1Name, team2Name, team1Score, team2Score, matchResultText;
    Ref<ui::Image> team1Flag, team2Flag, team1Color, team2Color;
    // The bottom bar.
    Ref<Node> homeButton_Rect, getExtraCoins_Rect;
    Ref<ui::Graphic> homeButtonIcon_Image, homeButton_Text, getExtraCoins_Image, getExtraCoins_Text,
        coins_Image, experienceIcon_Image;
    Ref<ui::Label> coinsEarned_Text, experience_Text;
    // The strip and the flags.
    Ref<Node> gradientStrip, leftSlotInGradient, rightSlotInGradient;
    Ref<ui::Image> leftSlot_Image, rightSlot_Image;
    Ref<ui::Rect> leftFlag_Rect, rightFlag_Rect, leftGlareImage, rightGlareImage;
    Ref<Node> leftFlagStartingPath_Rect, leftFlagFirstPath_Rect, leftFlagSecondPath_Rect,
        rightFlagStartingPath_Rect, rightFlagFirstPath_Rect;

    CelebrationSet victory, defeat, tied;
    CelebrationTiming timing;
    float homeScaleAnimSpeed = 0.5f, homeIconTextAppearSpeed = 0.1f;
    float getExtraCoinsButtonScaleAnimSpeed = 0.5f, getExtraCoinsIconsTextAppearSpeed = 0.1f;
    float countryColorFillColorSpeed = 2.3f, flagFirstStepMoveSpeed = 0.3f;
    float flagMiddlePresentationDelaySpeed = 1, flagSecondStepMoveSpeed = 0.5f;
    float flagScaleSpeed = 1.3f, flagFinalMoveScaleSpeed = 0.5f;

    /// The sides' colours: team 1 on the left, team 2 on the right.
    std::array<Color, 2> countryColor{Color(0.1764f, 0.3725f, 0.647f, 1),
                                      Color(0.4637f, 0.6901f, 0.2627f, 1)};
    int coinsEarned = 0, expEarned = 0;
    int coinsIncrementForAnim = 0, experienceIncrementForAnim = 0;
    bool coinsTextCanAnimateNow = false, experienceTextCanAnimateNow = false;
    float timeToShowForCoinsTextAnim = 0, timeToShowForExperienceTextAnim = 0;

    REFLECT(QuickMatchResultScreen, heading, team1Name, team2Name, team1Score, team2Score,
            matchResultText, team1Flag, team2Flag, team1Color, team2Color, homeButton_Rect,
            getExtraCoins_Rect, homeButtonIcon_Image, homeButton_Text, getExtraCoins_Image,
            getExtraCoins_Text, coins_Image, experienceIcon_Image, coinsEarned_Text,
            experience_Text, gradientStrip, leftSlotInGradient, rightSlotInGradient, leftSlot_Image,
            rightSlot_Image, leftFlag_Rect, rightFlag_Rect, leftGlareImage, rightGlareImage,
            leftFlagStartingPath_Rect, leftFlagFirstPath_Rect, leftFlagSecondPath_Rect,
            rightFlagStartingPath_Rect, rightFlagFirstPath_Rect, victory, defeat, tied, timing,
            homeScaleAnimSpeed, homeIconTextAppearSpeed, getExtraCoinsButtonScaleAnimSpeed,
            getExtraCoinsIconsTextAppearSpeed, countryColorFillColorSpeed, flagFirstStepMoveSpeed,
            flagMiddlePresentationDelaySpeed, flagSecondStepMoveSpeed, flagScaleSpeed,
            flagFinalMoveScaleSpeed, QuickMatchVictoryResultAnimation,
            QuickMatchDefeatResultAnimation, QuickMatchTiedResultAnimation, QuickMatchTiedAnimation,
            QuickMatchAnimationReset);
};

}  // namespace game
