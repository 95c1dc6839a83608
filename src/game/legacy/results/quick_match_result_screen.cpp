/*
 * Writes the two sides onto the result panel, then plays the result as a chain of tweens and
 * routines in which the end of one step starts the next. The host fills in texts, flags and
 * amounts, then calls a play method, which takes the sides' colours, resets pieces and starts a
 * celebration. Victory and tie share PlayCycle while defeat has its own path, and both lead to the
 * bottom bar and the gradient strip. The strip brings in the left flag, then the right, whose
 * glare finally lets Update count up the amounts.
 */
#include "game/legacy/results/quick_match_result_screen.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/sparks.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/audio/sound_manager_ui.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr float kRaysFirstAlpha = 0.3f, kRaysPeakAlpha = 0.4f;
constexpr float kDefeatRaysFirstAlpha = 0.7f, kDefeatRaysPeakAlpha = 1;
constexpr float kWordWaitSeconds = 0.8f, kAfterWordSeconds = 1.5f, kDefeatBarSeconds = 0.5f;
constexpr float kBackLightSeconds = 0.3f, kDefeatBackLightScale = 0.6f;
constexpr float kStripSeconds = 0.3f, kResultLineSeconds = 0.3f, kSlotFadeSeconds = 1.3f;
constexpr int kCubeFalls = 3;
// The swing is added to the left flag's x and taken from the right flag's, so both drift towards
// the other side.
constexpr float kFlagStartScale = 2.5f, kFlagRestScale = 2, kFlagSwing = 100;
constexpr Vec2 kGlareStep{50, 50};
constexpr float kGlareWaitSeconds = 0.3f, kGlareSeconds = 0.5f, kGlareRestSeconds = 0.5f;
// Blank text at the size a finished amount has; it stays on the label until a count writes over
// it.
constexpr auto kEmptyCount = "<size=45> </size>";

// Drops z. The result is used directly as a flag's anchored position, with no conversion between
// the two spaces, so moving a marker to another parent changes where the flag goes.
Vec2 Place(const Ref<Node>& marker) {
    return Vec2(marker->LocalPosition());
}

}  // namespace

REGISTER(QuickMatchResultScreen);

void QuickMatchResultScreen::SetUpScreens(std::string team1name, std::string team2name,
                                          std::string team1score, std::string team2score,
                                          std::string infoText, Asset<Sprite> team1flag,
                                          Asset<Sprite> team2flag) {
    WriteScores(std::move(team1name), std::move(team2name), std::move(team1score),
                std::move(team2score), std::move(infoText), std::move(team1flag),
                std::move(team2flag));
    // Only a quick match pays coins.
    const bool quickMatch = platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1) == 1;
    // The label's parent is switched as well, so whatever else sits under it goes with the coin
    // line. A format that was never stored reads as 1, a quick match.
    coinsEarned_Text->SetActive(quickMatch);
    coinsEarned_Text->node->Parent()->SetActive(quickMatch);
}

void QuickMatchResultScreen::SetUpScreensForTournament(std::string team1name, std::string team2name,
                                                       std::string team1score,
                                                       std::string team2score, std::string infoText,
                                                       Asset<Sprite> team1flag,
                                                       Asset<Sprite> team2flag) {
    WriteScores(std::move(team1name), std::move(team2name), std::move(team1score),
                std::move(team2score), std::move(infoText), std::move(team1flag),
                std::move(team2flag));
}

void QuickMatchResultScreen::WriteScores(std::string team1name, std::string team2name,
                                         std::string team1score, std::string team2score,
                                         std::string infoText, Asset<Sprite> team1flag,
                                         Asset<Sprite> team2flag) {
    team1Name->SetText(std::move(team1name));
    team2Name->SetText(std::move(team2name));
    team1Score->SetText(std::move(team1score));
    team2Score->SetText(std::move(team2score));
    matchResultText->SetText(std::move(infoText));
    team1Flag->SetSprite(std::move(team1flag));
    team2Flag->SetSprite(std::move(team2flag));
}

// The reset has to come before heading.Play and the celebration, since it puts back the heading
// and the pieces that they animate.
void QuickMatchResultScreen::QuickMatchVictoryResultAnimation() {
    TakeCountryColours();
    QuickMatchAnimationReset();
    heading.Play();
    PlayCycle(victory);
}

void QuickMatchResultScreen::QuickMatchDefeatResultAnimation() {
    TakeCountryColours();
    QuickMatchAnimationReset();
    heading.Play();
    DefeatCycleAnim();
}

// The shared reset covers only the victory and defeat sets, so the tie's own set is put back here
// first.
void QuickMatchResultScreen::QuickMatchTiedResultAnimation() {
    TakeCountryColours();
    ResetTiedCycleAnim();
    QuickMatchAnimationReset();
    heading.Play();
    PlayCycle(tied);
}

void QuickMatchResultScreen::QuickMatchTiedAnimation() {
    TakeCountryColours();
    QuickMatchAnimationReset();
    heading.Play();
    PlayCycle(tied);
}

// Reads the colours from the score panel at the start of each play. GradientStripAnimation tints
// the slots with them much later, so a colour the host changes after this call is not picked up
// until the next play.
void QuickMatchResultScreen::TakeCountryColours() {
    countryColor = {team1Color->GetColor(), team2Color->GetColor()};
}

// The strip is reset before the flags because both touch the slot images: the strip's reset writes
// a whole colour, alpha included, and the flags' reset then brings the alpha to 0. In the other
// order the slots would not start faded out.
void QuickMatchResultScreen::QuickMatchAnimationReset() {
    ResetChallengeResultAnim();
    ResetBottomButtonAnimAction();
    ResetVictoryCycleAnim();
    ResetGradientStripAnimation();
    FlagResetAnimation();
    ResetDefeatCycleAnim();
}

void QuickMatchResultScreen::ResetBottomButtonAnimAction() {
    for (const Ref<Node>& button : {homeButton_Rect, getExtraCoins_Rect})
        staging::SetScaleX(button, 0);
    staging::SetAlpha(
        {homeButtonIcon_Image, homeButton_Text, getExtraCoins_Text, getExtraCoins_Image,
         coinsEarned_Text, coins_Image, experience_Text, experienceIcon_Image},
        0);
    // Both counts are stopped before their labels are blanked below; otherwise the next Update
    // would write a number over the blank text.
    coinsTextCanAnimateNow = experienceTextCanAnimateNow = false;
    SoundManagerUI::TextScrambleEffectSoundStop();
    timeToShowForCoinsTextAnim = 0;
    coinsEarned_Text->SetText(kEmptyCount);
    experience_Text->SetText(kEmptyCount);
}

void QuickMatchResultScreen::ResetGradientStripAnimation() {
    // The strip closes over 0.3 seconds instead of at once. That is done before it opens again, as
    // the shortest way there, a defeat without a back light, still waits 0.8 seconds for the word.
    tween::ScaleX(gradientStrip, 0, kStripSeconds);
    leftSlotInGradient->SetActive(false);
    rightSlotInGradient->SetActive(false);
    matchResultText->SetAlpha(0);
    for (const Ref<ui::Image>& slot : {leftSlot_Image, rightSlot_Image}) slot->SetColor(Color(1));
}

void QuickMatchResultScreen::FlagResetAnimation() {
    staging::SetAlpha({leftSlot_Image, rightSlot_Image}, 0);
    for (const auto& [flag, start] : {std::pair(leftFlag_Rect, leftFlagStartingPath_Rect),
                                      std::pair(rightFlag_Rect, rightFlagStartingPath_Rect)}) {
        // The flag waits at its start marker at scale 2; its slide-in then sets 2.5 before
        // shrinking it to 1.
        flag->SetAnchoredPosition(Place(start));
        flag->node->SetLocalScale(Vec3(kFlagRestScale));
    }
}

// The victory and the tie go the same way; only the victory's word sounds and shakes as it lands.
void QuickMatchResultScreen::PlayCycle(CelebrationSet& set) {
    // The back light is optional in a set. It starts at 2.5 and shrinks to 1 in TextFallAnim,
    // where the end of that shrink opens the strip.
    if (set.backLight) set.backLight->SetLocalScale(Vec3(kVictoryBackLightScale));
    set.Show();
    set.StartGlow(timing);
    set.StartRays(timing, kRaysFirstAlpha, kRaysPeakAlpha);
    // The callback and the routine run after this method has returned, so they carry a pointer to
    // the set. It points at a member of the screen, not at a local.
    CelebrationSet* const playing = &set;
    set.DropSquares(timing, this, [this, playing] {
        playing->OpenLeaves(timing);
        playing->dust->Play();
        StartRoutine(TextFallAnim(playing));
    });
    StartRoutine(CubeUIFallSound());
}

// Plays beside DropSquares and is not driven by it: three sounds, one after each
// squareScaleAnimationDuration. Both read the same timing, which keeps sound and squares together
// when it is changed.
Routine QuickMatchResultScreen::CubeUIFallSound() {
    for (int fall = 0; fall < kCubeFalls; ++fall) {
        co_await Seconds(timing.squareScaleAnimationDuration);
        SoundManagerUI::CubeFallSound();
    }
}

Routine QuickMatchResultScreen::TextFallAnim(CelebrationSet* set) {
    const bool isVictory = set == &victory;
    co_await Seconds(kWordWaitSeconds);
    if (isVictory) SoundManagerUI::CubeFinalLandSound();
    set->LandWord(timing).Owner(this).OnComplete([this, set, isVictory] {
        if (isVictory) set->Shake(timing);
    });
    set->cubes->Play();
    co_await Seconds(kAfterWordSeconds);
    tween::Fade(set->raysImage, kRaysPeakAlpha, timing.raysImageFadeOut_Speed);
    tween::Scale(set->rays, 1.0f, timing.raysImageExpand_Speed);
    BottomButtonAnimAction();
    // The strip must be started in both branches, because the flags and the counts hang on it; a
    // set without a back light just starts it 0.3 seconds sooner.
    if (set->backLight) {
        tween::Scale(set->backLight, 1.0f, kBackLightSeconds).Owner(this).OnComplete([this] {
            GradientStripAnimation();
        });
    } else {
        GradientStripAnimation();
    }
}

void QuickMatchResultScreen::DefeatCycleAnim() {
    defeat.Show();
    defeat.dust->Play();
    defeat.cubes->Play();
    defeat.StartGlow(timing);
    defeat.StartRays(timing, kDefeatRaysFirstAlpha, kDefeatRaysPeakAlpha);
    // Nothing waits for the squares here: the word's routine starts together with them, so its 0.8
    // seconds run from the start of the cycle.
    defeat.DropSquares(timing, this, nullptr);
    StartRoutine(CubeUIFallSound());
    StartRoutine(DefeatTextAnim());
}

Routine QuickMatchResultScreen::DefeatTextAnim() {
    co_await Seconds(kWordWaitSeconds);
    defeat.RevealWord(timing);
    victory.cubes->Play();
    // The strip starts 0.3 seconds after the word, at 1.1 seconds, and the bar at 0.8 + 0.5 = 1.3,
    // so in a defeat the two open side by side.
    if (defeat.backLight) {
        tween::Scale(defeat.backLight, kDefeatBackLightScale, kBackLightSeconds)
            .Owner(this)
            .OnComplete([this] { GradientStripAnimation(); });
    } else {
        GradientStripAnimation();
    }
    co_await Seconds(kDefeatBarSeconds);
    BottomButtonAnimAction();
}

void QuickMatchResultScreen::BottomButtonAnimAction() {
    SoundManagerUI::BottomUISlideSound();
    // The two buttons open independently, each fading in its own contents once it is full width.
    // The amounts fade in while still blank, since the counts wait for the right flag's glare.
    tween::ScaleX(homeButton_Rect, 1, homeScaleAnimSpeed).Owner(this).OnComplete([this] {
        const float each = homeIconTextAppearSpeed;
        FadeInTurn(this, {{homeButtonIcon_Image, each},
                          {homeButton_Text, each},
                          {coins_Image, each},
                          {experience_Text, each}});
    });
    tween::ScaleX(getExtraCoins_Rect, 1, getExtraCoinsButtonScaleAnimSpeed)
        .Owner(this)
        .OnComplete([this] {
            FadeInTurn(this, {{getExtraCoins_Image, homeIconTextAppearSpeed},
                              {getExtraCoins_Text, getExtraCoinsIconsTextAppearSpeed},
                              {coinsEarned_Text, getExtraCoinsIconsTextAppearSpeed},
                              {experienceIcon_Image, homeIconTextAppearSpeed}});
        });
}

void QuickMatchResultScreen::GradientStripAnimation() {
    tween::ScaleX(gradientStrip, 1, kStripSeconds).Owner(this).OnComplete([this] {
        SlotsEnableAnimation();
    });
    // The tint runs beside the opening and, at its default of 2.3 seconds, goes on long after the
    // strip's 0.3, while the slots are fading in.
    tween::Tint(leftSlot_Image, countryColor[0], countryColorFillColorSpeed);
    tween::Tint(rightSlot_Image, countryColor[1], countryColorFillColorSpeed);
}

void QuickMatchResultScreen::SlotsEnableAnimation() {
    leftSlotInGradient->SetActive(true);
    rightSlotInGradient->SetActive(true);
    tween::Fade(matchResultText, 1, kResultLineSeconds);
    tween::Fade(leftSlot_Image, 1, kSlotFadeSeconds);
    tween::Fade(rightSlot_Image, 1, kSlotFadeSeconds);
    LeftFlagAnimation();
}

void QuickMatchResultScreen::LeftFlagAnimation() {
    const Vec2 first = Place(leftFlagFirstPath_Rect);
    // Three moves: to the first marker, a slow drift of 100 to the right, then to the second
    // marker's x at height 0. Only that marker's x is used.
    tween::NewSequence(this)
        .Append(tween::AnchorMove(leftFlag_Rect, first, flagFirstStepMoveSpeed))
        .Append(tween::AnchorMoveX(leftFlag_Rect, first.x + kFlagSwing,
                                   flagMiddlePresentationDelaySpeed))
        .Append(tween::AnchorMove(leftFlag_Rect, {Place(leftFlagSecondPath_Rect).x, 0},
                                  flagSecondStepMoveSpeed));
    leftFlag_Rect->node->SetLocalScale(Vec3(kFlagStartScale));
    // A second sequence, so that the scale runs beside the moves. By default the flag stays at 2.5
    // for 1.3 seconds, just as long as the first two moves (0.3 + 1), and shrinks during the last
    // 0.5. Changing one of these speeds alone breaks that match. The end of the shrink, not of the
    // move, brings in the right flag.
    tween::NewSequence(this)
        .AppendInterval(flagScaleSpeed)
        .Append(tween::Scale(leftFlag_Rect, 1.0f, flagFinalMoveScaleSpeed))
        .OnComplete([this] { RightFlagAnimation(); });
    SoundManagerUI::FlagSlideInSound();
    StartRoutine(FlagImageGlareEffect(leftGlareImage, false));
}

// Mirrors the left flag, but drifts left and comes to rest at its anchor's origin. Nothing hangs
// on the end of its scale; the chain goes on through its glare.
void QuickMatchResultScreen::RightFlagAnimation() {
    const Vec2 first = Place(rightFlagFirstPath_Rect);
    tween::NewSequence(this)
        .Append(tween::AnchorMove(rightFlag_Rect, first, flagFirstStepMoveSpeed))
        .Append(tween::AnchorMoveX(rightFlag_Rect, first.x - kFlagSwing,
                                   flagMiddlePresentationDelaySpeed))
        .Append(tween::AnchorMove(rightFlag_Rect, Vec2(0), flagSecondStepMoveSpeed));
    rightFlag_Rect->node->SetLocalScale(Vec3(kFlagStartScale));
    tween::NewSequence(this)
        .AppendInterval(flagScaleSpeed)
        .Append(tween::Scale(rightFlag_Rect, 1.0f, flagFinalMoveScaleSpeed));
    SoundManagerUI::FlagSlideInSound();
    StartRoutine(FlagImageGlareEffect(rightGlareImage, true));
}

// The right flag's glare is the last step: the counts start when it has passed.
Routine QuickMatchResultScreen::FlagImageGlareEffect(Ref<ui::Rect> glare, bool startsCounts) {
    // Takes 0.3 + 2 x 0.5 + 0.5 = 1.8 seconds in all, as long as a flag's slide-in with the
    // default speeds, so the slide-out sound comes about when the flag settles.
    co_await Seconds(kGlareWaitSeconds);
    co_await tween::AnchorMove(glare, kGlareStep, kGlareSeconds).Loops(2, tween::Loop::Incremental);
    co_await Seconds(kGlareRestSeconds);
    SoundManagerUI::FlagSlideOutSound();
    if (!startsCounts) co_return;
    // An amount below 1 starts no count and leaves its label blank. The amounts are read here and
    // during the count, so the host may set them until the glare has passed.
    coinsTextCanAnimateNow = coinsEarned >= 1;
    experienceTextCanAnimateNow = expEarned >= 1;
    if (coinsTextCanAnimateNow || experienceTextCanAnimateNow)
        SoundManagerUI::TextScrambleEffectSoundPlay();
}

void QuickMatchResultScreen::Update() {
    CoinsScrumbleAnimation();
}

// A count rises by one a frame, and shows its amount at once when its time runs out.
void QuickMatchResultScreen::CoinsScrumbleAnimation() {
    const float frame = Time::Delta();
    // From 0, an amount of 3 shows 1 and 2 in the larger size and on the third frame 3 in the
    // smaller one. At 60 frames a second an amount of 5000 gets to about 180 in 3 seconds, then
    // jumps to 5000.
    if (coinsTextCanAnimateNow) {
        timeToShowForCoinsTextAnim += frame;
        coinsEarned_Text->SetText(fmt::format("<size=50>{}</size>", ++coinsIncrementForAnim));
        if (coinsIncrementForAnim >= coinsEarned ||
            timeToShowForCoinsTextAnim > kCoinCountSeconds) {
            coinsEarned_Text->SetText(fmt::format("<size=45>{}</size>", coinsEarned));
            coinsTextCanAnimateNow = false;
            timeToShowForCoinsTextAnim = 0;
            SoundManagerUI::TextScrambleEffectSoundStop();
        }
    }
    // The experience count has its own clock and a shorter limit, so either count can end first.
    if (!experienceTextCanAnimateNow) return;
    timeToShowForExperienceTextAnim += frame;
    experience_Text->SetText(fmt::format("<size=50>{}</size>", ++experienceIncrementForAnim));
    if (experienceIncrementForAnim >= expEarned ||
        timeToShowForExperienceTextAnim > kExperienceCountSeconds) {
        experience_Text->SetText(fmt::format("<size=45>{}</size>", expEarned));
        experienceTextCanAnimateNow = false;
        timeToShowForExperienceTextAnim = 0;
    }
    if (!coinsEarned_Text->node->ActiveInHierarchy()) SoundManagerUI::TextScrambleEffectSoundStop();
}

}  // namespace game
