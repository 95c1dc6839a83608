/*
 * Declares a level-up screen whose level is a position in a list of experience thresholds, so the
 * length of that list sets the highest level. SetUpAnimation takes the figures of one match, and
 * Level() reports the level held at the moment. The scene references, the timings and the play and
 * reset methods without arguments are reflected, while SetUpAnimation is not in that list.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
class Rect;
}  // namespace engine::ui

namespace game {

class RewardScript;

/// Fills a round XP bar with what a match earned, once more for each level that is crossed.
class LevelUpScreen : public Behaviour {
public:
    /// The level is kept inside the list of thresholds.
    void SetUpAnimation(int currentExp, int receivedExp, int currentLevel,
                        std::vector<int> maxXpsList);
    void LevelUpPlayAnimation();
    void LevelUpResetAnimation();
    void SliderBGOscillateAnimation();
    void SliderReset();

    int Level() const { return experienceLevel_Count; }

private:
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. The sixteen default thresholds give 15.
    int LastLevel() const { return static_cast<int>(maximumExpLevel.size()) - 1; }
    float Threshold() const;
    void ExperienceLevel();
    void AnnounceExperience();
    void FillBar(float fill, float balance);
    Routine LevelUp();
    void SweepRays();
    void ShowLevel();

    Ref<ui::Image> fillArea_Image;
    Ref<ui::Graphic> barGlow_Image, birdIcon_Image, experienceIcon_Image, glowBG_Image;
    Ref<ui::Graphic> levelUp_Text, continueButton_Text;
    Ref<ui::Label> experience_Text, level_Text, mainExpLevel_Text, nextLevelTarget_Text;
    Ref<Node> barGlow_Rect, sliderBG_Rect, continueButton_Rect;
    Ref<ui::Rect> experienceText_Rect, rays_RectTransform;
    /// The three stops of the rays.
    std::vector<Ref<Node>> raysTargets;
    /// Seconds of each swing of the bar's background.
    std::vector<float> oscillateAnimationSpeeds{0.1f, 0.1f, 0.1f, 0.1f, 0.2f};
    Ref<RewardScript> rewardScript;

    // In ascending order, with the position as the level: level 0 has 100, level 1 has 1500 and
    // level 15 has 132672. Adding or removing an entry also moves LastLevel().
    std::vector<int> maximumExpLevel{100,   1500,  3525,  5288,  7403,  9624,  12511,  16264,
                                     21143, 27486, 35732, 46452, 60388, 78504, 102055, 132672};
    // Counts from zero and may not pass LastLevel(). Unlike the two experience values below, it is
    // left out of the reflected members.
    int experienceLevel_Count = 0;
    float currentExperience = 0, receivedExpLevel = 0;
    bool sliderResetHandleForMaximumLevelCross = false;

    REFLECT(LevelUpScreen, fillArea_Image, barGlow_Image, birdIcon_Image, experienceIcon_Image,
            glowBG_Image, levelUp_Text, continueButton_Text, experience_Text, level_Text,
            mainExpLevel_Text, nextLevelTarget_Text, barGlow_Rect, sliderBG_Rect,
            continueButton_Rect, experienceText_Rect, rays_RectTransform, raysTargets,
            oscillateAnimationSpeeds, rewardScript, maximumExpLevel, currentExperience,
            receivedExpLevel, sliderResetHandleForMaximumLevelCross, LevelUpPlayAnimation,
            LevelUpResetAnimation, SliderBGOscillateAnimation, SliderReset);
};

}  // namespace game
