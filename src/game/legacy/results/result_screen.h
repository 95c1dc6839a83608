#pragma once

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

/// The result of a won or lost match of the single-player game: the header, the victory or defeat
/// celebration, a bar that counts the coins received, and a badge with a star for each level of
/// the last quest. Each entry plays one piece; the host combines them, and says what the buttons
/// do.
class ResultScreen : public Behaviour {
public:
    void ChallengeResultAnim() { heading.Play(); }
    void VictoryCycleAnim();
    void DefeatCycleAnim();
    void CheckBadgeUserPlayedInLastMatch();

    void ResetChallengeResultAnim() { heading.Reset(); }
    void ResetVictoryCycleAnim() { victory.Reset(1, true); }
    void ResetDefeatCycleAnim() { defeat.Reset(1, false); }
    void ResetBottomButtonAnimAction();
    void ResetBadge();

    /// The count has no amount to reach: it stops after this long.
    static constexpr float kCountSeconds = 5;

private:
    void Update() override;
    Routine CubeUIFallSound();
    Routine VictoryTextFallAnim();
    Routine DefeatTextAnim();
    void BottomButtonAnimAction();
    void CoinsScrumbleAnimation();

    UnderlinedHeading heading;
    CelebrationSet victory, defeat;
    CelebrationTiming timing;
    // The bottom bar.
    Ref<Node> homeButton_Rect, getExtraCoins_Rect;
    Ref<ui::Graphic> homeButtonIcon_Image, homeButton_Text, getExtraCoins_Image, getExtraCoins_Text,
        coins_Image;
    Ref<ui::Label> coinsEarned_Text;
    float homeScaleAnimSpeed = 0.5f, homeIconTextAppearSpeed = 0.1f;
    float getExtraCoinsButtonScaleAnimSpeed = 0.5f, getExtraCoinsIconsTextAppearSpeed = 0.1f;
    // The reward badge.
    Ref<ui::Image> badgeImage;
    Ref<ui::Label> badgeDifficultyLevel_Text;
    Ref<ui::Rect> badgeGlareImage_Rect;
    std::vector<Asset<Sprite>> badgeSprite;
    /// In order: star n is lit from level n.
    std::vector<Ref<Node>> stars_GO;

    int coinsIncrementForAnim = 0;
    bool coinsTextCanAnimateNow = false;
    float timeToShowForCoinsTextAnim = 0;

    REFLECT(ResultScreen, heading, victory, defeat, timing, homeButton_Rect, getExtraCoins_Rect,
            homeButtonIcon_Image, homeButton_Text, getExtraCoins_Image, getExtraCoins_Text,
            coins_Image, coinsEarned_Text, homeScaleAnimSpeed, homeIconTextAppearSpeed,
            getExtraCoinsButtonScaleAnimSpeed, getExtraCoinsIconsTextAppearSpeed, badgeImage,
            badgeDifficultyLevel_Text, badgeGlareImage_Rect, badgeSprite, stars_GO,
            ChallengeResultAnim, VictoryCycleAnim, DefeatCycleAnim, CheckBadgeUserPlayedInLastMatch,
            ResetChallengeResultAnim, ResetVictoryCycleAnim, ResetDefeatCycleAnim,
            ResetBottomButtonAnimAction, ResetBadge);
};

}  // namespace game
