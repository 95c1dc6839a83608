#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/legacy/results/celebration_set.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

/// The end of a quest of the single-player game: a victory or defeat celebration, a bar of the
/// prizes' icons, and at the easiest level a badge that flies in and lights its star, or cracks
/// and breaks in two. It leaves the outcome and the level in `GameData` for the next result
/// screen's stars. V, D, R and 1 replay its pieces, for whoever stages it.
class QuestGameOver : public Behaviour {
public:
    /// A negative level counts as the easiest, 0.
    void ShowQuestResult(bool isPlayerWon, int difficulty);
    void SetCoinVal(int coins) { coinsEarned = coins; }
    void SetUpXPValue(int expVal) { expEarned = expVal; }
    void SetUpTokenValue(int tokenValue) { tokenEarned = tokenValue; }

    void VictoryCycleAnim();
    void DefeatCycleAnim();
    void BadgePath();
    void BadgeAnimationOnScreen();
    void StarAnimationEasyMode();
    void StarAnimationMediumMode_FirstStar();
    void StarAnimationMediumMode_SecondStar();
    void StarAnimation_HardMode_FirstStar();
    void StarAnimation_HardMode_SecondStar();
    void StarAnimation_HardMode_ThirdStar();
    void CrackOnCardAnimation() { StartRoutine(Crack()); }

    void ResetAllAnim();
    void ResetVictoryCycleAnim() { victory.Reset(1, true); }
    void ResetDefeatCycleAnim() { defeat.Reset(1, false); }
    void ResetBottomButtonAnimAction();
    void ResetBadgeAnimationOffScreen();
    void ResetStarAnimation();
    void CrackOnCard_ResetAnimation();

    /// The coin count only sets how long the scramble plays: at most this long.
    static constexpr float kCountSeconds = 2;

private:
    void Update() override;
    void ReadKeys();
    Routine VictoryTextFallAnim();
    Routine DefeatTextAnim();
    Routine DelayForParticlesBadge();
    Routine Crack();
    void BottomButtonAnimAction();
    void CoinsScrumbleAnimation();
    /// Fades and scales one star in; `then` runs when it is done.
    void LightStar(const Ref<ui::Graphic>& star, std::function<void()> then);
    void ShakeVictoryGroup(std::function<void()> then = nullptr);
    void Flash();

    CelebrationSet victory, defeat;
    CelebrationTiming timing;
    // The bottom bar: the screen writes no amount.
    Ref<Node> homeButton_Rect;
    Ref<ui::Graphic> homeButtonIcon_Image, homeButton_Text, coins_Image, tokenIcon_Image,
        experienceIcon_Image;
    float homeScaleAnimSpeed = 0.5f, homeIconTextAppearSpeed = 0.1f;
    // The badges, where they rest and how they travel.
    Ref<ui::Rect> badge_Victory_Rect, badge_Defeat_Rect;
    Ref<Node> badgeInitial_Rect;
    Ref<ui::Image> badgeImageVictory_Image, badgeImageDefeat_Image;
    std::vector<Asset<Sprite>> badgeSprites;
    /// Three local points each, for a curve from the first through the second to the third.
    std::vector<Vec3> pathValue_Victory, pathValue_Defeat;
    float badgeRotate_Speed = 0.5f, badgeScale_Speed = 0.5f, speed = 0.3f;
    float badgeFadeInSpeed = 0.3f, badgeScaleSpeed = 0.3f;
    // The stars: each lights by its image, and scales with the image's node.
    Ref<ui::Graphic> star_01_Image_1and3rd__3Badge, star_01_Image_2ndBadge, star_02_Image_2ndBadge,
        star_02_Image_3rdBadge, star_03_Image_3rdBadge;
    // The crack of a lost badge.
    Ref<ui::Rect> badgeSwordTearReflection_Rect;
    Ref<Node> badgeSwordTearReflection_InitialPoint_Rect, badgeSwordTearReflection_FinalPoint_Rect;
    Ref<Node> crackedGroup_GO;
    Ref<ui::Graphic> crackedGroup_Image, screenBleach_Image, mainBadge_Image;
    /// In pairs, first and second: the easiest level's, the medium's, the hard's.
    std::vector<Ref<ui::Rect>> brokenPieces;
    float swordBadgeTearSpeed = 0.4f, crackGraphicsDelay = 0.3f, crackGlowFadeInSpeed = 0.3f;
    float crackBleachLightSpeed = 0.15f;
    float shake_Duration = 0.5f, shake_Strength = 12;
    int shake_Vibranto = 20;

    int coinsEarned = 0, expEarned = 0, tokenEarned = 0;
    int coinsIncrementForAnim = 0;
    bool coinsTextCanAnimateNow = false;
    float timeToShowForCoinsTextAnim = 0;

    REFLECT(QuestGameOver, victory, defeat, timing, homeButton_Rect, homeButtonIcon_Image,
            homeButton_Text, coins_Image, tokenIcon_Image, experienceIcon_Image, homeScaleAnimSpeed,
            homeIconTextAppearSpeed, badge_Victory_Rect, badge_Defeat_Rect, badgeInitial_Rect,
            badgeImageVictory_Image, badgeImageDefeat_Image, badgeSprites, pathValue_Victory,
            pathValue_Defeat, badgeRotate_Speed, badgeScale_Speed, speed, badgeFadeInSpeed,
            badgeScaleSpeed, star_01_Image_1and3rd__3Badge, star_01_Image_2ndBadge,
            star_02_Image_2ndBadge, star_02_Image_3rdBadge, star_03_Image_3rdBadge,
            badgeSwordTearReflection_Rect, badgeSwordTearReflection_InitialPoint_Rect,
            badgeSwordTearReflection_FinalPoint_Rect, crackedGroup_GO, crackedGroup_Image,
            screenBleach_Image, mainBadge_Image, brokenPieces, swordBadgeTearSpeed,
            crackGraphicsDelay, crackGlowFadeInSpeed, crackBleachLightSpeed, shake_Duration,
            shake_Strength, shake_Vibranto, VictoryCycleAnim, DefeatCycleAnim, BadgePath,
            StarAnimationMediumMode_FirstStar, StarAnimation_HardMode_FirstStar, ResetAllAnim,
            CrackOnCard_ResetAnimation);
};

}  // namespace game
