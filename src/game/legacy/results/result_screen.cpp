/*
 * Plays a victory or defeat celebration, then opens a bottom bar with a coin count, and separately
 * shows the badge of the last match with its stars. Each cycle starts its set's glow, rays and
 * squares, and a routine brings in the word and then the bar. The bar switches on the count, which
 * Update carries forward frame by frame until its time is up. The bar's and the badge's resets put
 * back what these steps switch on, so they belong before a replay.
 */
#include "game/legacy/results/result_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/sparks.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/audio/sound_manager_ui.h"

namespace game {
namespace {

constexpr float kRaysFirstAlpha = 0.7f, kRaysPeakAlpha = 1;
constexpr float kWordWaitSeconds = 0.8f, kAfterWordSeconds = 1.5f, kDefeatBarSeconds = 0.5f;
constexpr int kCubeFalls = 3;
constexpr float kGlareInSeconds = 3, kGlareSweepSeconds = 2, kBadgeFadeSeconds = 0.3f;
constexpr Vec2 kGlareEnd{100, 100};
constexpr size_t kBadgeStars = 3;

}  // namespace

REGISTER(ResultScreen);

void ResultScreen::VictoryCycleAnim() {
    victory.Show();
    victory.StartGlow(timing);
    victory.StartRays(timing, kRaysFirstAlpha, kRaysPeakAlpha);
    // The word's routine starts only when the squares have landed, so its waits count from there
    // and not from the start of the cycle.
    victory.DropSquares(timing, this, [this] {
        victory.OpenLeaves(timing);
        victory.dust->Play();
        StartRoutine(VictoryTextFallAnim());
    });
    StartRoutine(CubeUIFallSound());
}

// Runs beside the squares on their own duration, giving three sounds at one, two and three times
// squareScaleAnimationDuration.
Routine ResultScreen::CubeUIFallSound() {
    for (int fall = 0; fall < kCubeFalls; ++fall) {
        co_await Seconds(timing.squareScaleAnimationDuration);
        SoundManagerUI::CubeFallSound();
    }
}

Routine ResultScreen::VictoryTextFallAnim() {
    co_await Seconds(kWordWaitSeconds);
    SoundManagerUI::CubeFinalLandSound();
    // The shake hangs on the end of the word's landing, so it follows that tween's length. The bar
    // does not: it comes 0.8 + 1.5 = 2.3 seconds after the squares.
    victory.LandWord(timing).Owner(this).OnComplete([this] { victory.Shake(timing); });
    victory.cubes->Play();
    co_await Seconds(kAfterWordSeconds);
    tween::Fade(victory.raysImage, 1, timing.raysImageFadeOut_Speed);
    tween::Scale(victory.rays, 1.0f, timing.raysImageExpand_Speed);
    BottomButtonAnimAction();
}

void ResultScreen::DefeatCycleAnim() {
    defeat.Show();
    defeat.dust->Play();
    defeat.cubes->Play();
    defeat.StartGlow(timing);
    defeat.StartRays(timing, kRaysFirstAlpha, kRaysPeakAlpha);
    defeat.DropSquares(timing, this, nullptr);
    StartRoutine(CubeUIFallSound());
    // Started at once and not from the squares, so the word shows at 0.8 seconds and the bar at
    // 1.3.
    StartRoutine(DefeatTextAnim());
}

Routine ResultScreen::DefeatTextAnim() {
    co_await Seconds(kWordWaitSeconds);
    defeat.RevealWord(timing);
    victory.cubes->Play();
    co_await Seconds(kDefeatBarSeconds);
    BottomButtonAnimAction();
}

void ResultScreen::BottomButtonAnimAction() {
    tween::ScaleX(homeButton_Rect, 1, homeScaleAnimSpeed).Owner(this).OnComplete([this] {
        const float each = homeIconTextAppearSpeed;
        FadeInTurn(this,
                   {{homeButtonIcon_Image, each}, {homeButton_Text, each}, {coins_Image, each}});
    });
    tween::ScaleX(getExtraCoins_Rect, 1, getExtraCoinsButtonScaleAnimSpeed)
        .Owner(this)
        .OnComplete([this] {
            FadeInTurn(this, {{getExtraCoins_Image, homeIconTextAppearSpeed},
                              {getExtraCoins_Text, getExtraCoinsIconsTextAppearSpeed},
                              {coinsEarned_Text, getExtraCoinsIconsTextAppearSpeed}});
        });
    // The count starts with the opening of the bar, while the coin label still waits for its turn
    // to fade in, so its first numbers pass unseen.
    coinsTextCanAnimateNow = true;
    SoundManagerUI::TextScrambleEffectSoundPlay();
    SoundManagerUI::BottomUISlideSound();
}

void ResultScreen::ResetBottomButtonAnimAction() {
    for (const Ref<Node>& button : {homeButton_Rect, getExtraCoins_Rect})
        staging::SetScaleX(button, 0);
    staging::SetAlpha({homeButtonIcon_Image, homeButton_Text, getExtraCoins_Text,
                       getExtraCoins_Image, coinsEarned_Text, coins_Image},
                      0);
    // Cleared before the label is blanked, or the next Update would write the count over it.
    coinsTextCanAnimateNow = false;
    SoundManagerUI::TextScrambleEffectSoundStop();
    timeToShowForCoinsTextAnim = 0;
    coinsEarned_Text->SetText("<size=60> </size>");
}

void ResultScreen::Update() {
    CoinsScrumbleAnimation();
}

void ResultScreen::CoinsScrumbleAnimation() {
    // BottomButtonAnimAction opens this gate; the reset closes it, and so does the end of the time
    // below.
    if (!coinsTextCanAnimateNow) return;
    timeToShowForCoinsTextAnim += Time::Delta();
    const auto write = [this] {
        coinsEarned_Text->SetText(
            fmt::format("<size=60>{}</size> COINS RECEIVED", coinsIncrementForAnim));
    };
    ++coinsIncrementForAnim;
    write();
    if (timeToShowForCoinsTextAnim <= kCountSeconds) return;
    write();
    coinsTextCanAnimateNow = false;
    timeToShowForCoinsTextAnim = 0;
    SoundManagerUI::TextScrambleEffectSoundStop();
}

void ResultScreen::CheckBadgeUserPlayedInLastMatch() {
    const Ref<ui::Rect> glare = badgeGlareImage_Rect;
    // The glare takes 3 seconds to reach its origin, then sweeps twice to (100, 100) in 2 seconds
    // each, about 7 in all. The callback holds its own reference to the glare and needs nothing
    // else from the screen.
    tween::AnchorMove(glare, Vec2(0), kGlareInSeconds).Owner(this).OnComplete([glare] {
        tween::AnchorMove(glare, kGlareEnd, kGlareSweepSeconds).Loops(2, tween::Loop::Restart);
    });
    tween::Fade(badgeImage, 1, kBadgeFadeSeconds);
    tween::Fade(badgeDifficultyLevel_Text, 1, kBadgeFadeSeconds);
    const int level = GameData::playerCoinBoxToShow;
    // Only level 0 writes a picture and a caption; at other levels the badge keeps those it
    // already has.
    if (level == 0) {
        badgeImage->SetSprite(badgeSprite.at(0));
        badgeDifficultyLevel_Text->SetText("REWARD");
    }
    // Lights the stars up to and including the level: level 0 lights one, level 2 three, a
    // negative level none. Stars are only switched on here, so without ResetBadge a level 0 shown
    // after a level 2 would keep three.
    for (int star = 0; star < std::ssize(stars_GO); ++star) {
        if (star <= level) stars_GO[star]->SetActive(true);
    }
}

void ResultScreen::ResetBadge() {
    // Bounded by the list's size as well, so a screen with fewer than three stars is not read past
    // its end.
    for (size_t star = 0; star < std::min(kBadgeStars, stars_GO.size()); ++star)
        stars_GO[star]->SetActive(false);
}

}  // namespace game
