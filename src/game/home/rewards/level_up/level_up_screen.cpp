/*
 * Plays the gain of experience: the bar fills, and for each threshold passed the level goes up and
 * the bar fills again. ExperienceLevel and the routine LevelUp call each other in turns until the
 * remaining experience is below the threshold or the last level is reached. SetUpAnimation
 * supplies the figures and LevelUpPlayAnimation uses them up, so the two are called in that order
 * for each play.
 */
#include "game/home/rewards/level_up/level_up_screen.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/rewards/level_up/reward_script.h"
#include "game/presentation/audio/sound_manager_ui.h"

namespace game {
namespace {

// Also the time LevelUp waits, which keeps the new level hidden until the bar has filled.
constexpr float kFillSeconds = 1;
constexpr float kRaysStartX = -3000;
// One entry per stop of the rays, 1.3 s in all; raysTargets needs at least as many.
constexpr float kRaysSeconds[] = {0.3f, 0.5f, 0.5f};
constexpr float kFirstSwingDegrees = 110;
constexpr float kSwingDegrees[] = {60, 110, 60, 110, 0};

}  // namespace

REGISTER(LevelUpScreen);

void LevelUpScreen::SetUpAnimation(int currentExp, int receivedExp, int currentLevel,
                                   std::vector<int> maxXpsList) {
    // An empty list keeps the thresholds of the previous call.
    if (!maxXpsList.empty()) maximumExpLevel = std::move(maxXpsList);
    currentExperience = currentExp;
    receivedExpLevel = receivedExp;
    // A level out of range is pulled to the nearest valid one, as it is used as an index.
    experienceLevel_Count = math::Clamp(currentLevel, 0, LastLevel());
}

void LevelUpScreen::LevelUpPlayAnimation() {
    rewardScript->ResetAnim();
    LevelUpResetAnimation();
    // The gain is added to the field itself, so a second play without a new setup would count it
    // twice.
    currentExperience = std::abs(currentExperience) + receivedExpLevel;
    AnnounceExperience();
    ExperienceLevel();
}

void LevelUpScreen::LevelUpResetAnimation() {
    // A LevelUp still waiting from an earlier play would otherwise raise the bar and the labels in
    // the middle of this one.
    StopAllRoutines();
    nextLevelTarget_Text->SetText("");
    experience_Text->SetText("");
    staging::SetScaleX(continueButton_Rect, 0);
    staging::SetAlpha({experienceIcon_Image, experience_Text, continueButton_Text, glowBG_Image,
                       level_Text, levelUp_Text},
                      0);
    staging::SetY(experienceText_Rect, 0);
    staging::SetX(rays_RectTransform, kRaysStartX);
    birdIcon_Image->SetAlpha(1);
    fillArea_Image->SetFillAmount(0);
    // Shows the level before the gain, as the count goes up only in ExperienceLevel.
    ShowLevel();
    SliderReset();
}

float LevelUpScreen::Threshold() const {
    const int level = experienceLevel_Count;
    // Adds the maximum of the level before: with 100, 200 and 300, level 0 needs 100, level 1
    // needs 300 and level 2 needs 500. At least 1, because the result is a divisor.
    return std::max(1, maximumExpLevel.at(level) + (level > 0 ? maximumExpLevel.at(level - 1) : 0));
}

void LevelUpScreen::AnnounceExperience() {
    tween::AnchorMoveY(experienceText_Rect, 50, 1.2f).Owner(this).OnComplete([this] {
        staging::SetY(experienceText_Rect, 0);
    });
    staging::Flash(experienceIcon_Image, 0.2f, 0.5f, 0.4f);
    staging::Flash(experience_Text, 0.2f, 0.5f, 0.4f);
    SoundManagerUI::LevelUpAudio();
}

void LevelUpScreen::ExperienceLevel() {
    const float threshold = Threshold();
    // The bar of the last level stays full.
    if (experienceLevel_Count == LastLevel())
        currentExperience = std::min(currentExperience, threshold);
    FillBar(std::abs(currentExperience / threshold), std::abs(currentExperience - threshold));
    // With those maxima, 350 XP at level 0 passes 100 and leaves 250 at level 1. The next round
    // then fills the bar to 250 / 300, about 0.83, with 50 XP to go.
    if (currentExperience >= threshold && experienceLevel_Count < LastLevel()) {
        currentExperience -= threshold;
        ++experienceLevel_Count;
        // The count has already risen, but the labels still show the old level until the routine's
        // wait is over.
        StartRoutine(LevelUp());
    }

    experience_Text->SetText(text::Number(receivedExpLevel) + " XP RECEIVED");
    tween::NewSequence(this)
        .Append(tween::ScaleX(continueButton_Rect, 1, 0.5f))
        .Append(tween::Fade(continueButton_Text, 1, 0.2f));
    SoundManagerUI::BottomUISlideSound();
}

void LevelUpScreen::FillBar(float fill, float balance) {
    if (std::exchange(sliderResetHandleForMaximumLevelCross, false))
        fillArea_Image->SetFillAmount(0);
    SoundManagerUI::LevelUpProgressStart();
    tween::Fill(fillArea_Image, fill, kFillSeconds).OnComplete([] {
        SoundManagerUI::LevelUpProgressStop();
    });
    // The glow turns by the same share and in the same time as the bar: a fill of 0.25 is -90
    // degrees.
    tween::LocalRotate(barGlow_Rect, {0, 0, -360 * fill}, kFillSeconds, tween::Turn::Full);
    staging::Flash(barGlow_Image, 0.2f, kFillSeconds - 0.2f, 0.2f);
    nextLevelTarget_Text->SetText(fmt::format(
        "<size=50><color=#C9BE46>{} XP </size></color>\n TO NEXT LEVEL", text::Number(balance)));
}

Routine LevelUpScreen::LevelUp() {
    co_await Seconds(kFillSeconds);
    ShowLevel();
    // Starts the next round with what is left, and that may start another LevelUp. Each round
    // raises the level by one, so the chain ends at the last level at the latest.
    ExperienceLevel();
    SweepRays();
    staging::FadeThrough(mainExpLevel_Text, 0, 0.5f, 1, 1, 0.5f);
    staging::FadeThrough(birdIcon_Image, 0, 0.5f, 1, 1, 0.5f);
    staging::Flash(glowBG_Image, 0.1f, 1, 0.5f);
    staging::Flash(level_Text, 0.5f, 1, 0.5f);
}

void LevelUpScreen::SweepRays() {
    // Appended moves run one after another, and only the x of each target is used.
    tween::Sequence sweep = tween::NewSequence(this);
    for (size_t stop = 0; stop < std::size(kRaysSeconds); ++stop) {
        sweep.Append(tween::AnchorMoveX(rays_RectTransform, raysTargets.at(stop)->LocalPosition().x,
                                        kRaysSeconds[stop]));
    }
    staging::Flash(levelUp_Text, 0.3f, 0.5f, 0.5f);
    SoundManagerUI::GlowTravelSoundLeagueCredits();
}

void LevelUpScreen::ShowLevel() {
    for (const auto& label : {mainExpLevel_Text, level_Text})
        label->SetText(fmt::format("Lv.{}", experienceLevel_Count));
}

// Starts at 110 degrees, swings between 60 and 110, and comes to rest at 0.
// oscillateAnimationSpeeds must hold a time for each of the five swings.
void LevelUpScreen::SliderBGOscillateAnimation() {
    staging::SetTurn(sliderBG_Rect, kFirstSwingDegrees);
    tween::Sequence swings = tween::NewSequence(this);
    for (size_t i = 0; i < std::size(kSwingDegrees); ++i) {
        swings.Append(tween::LocalRotate(sliderBG_Rect, {0, 0, kSwingDegrees[i]},
                                         oscillateAnimationSpeeds.at(i)));
    }
}

void LevelUpScreen::SliderReset() {
    staging::SetTurn(sliderBG_Rect, 0);
}

}  // namespace game
