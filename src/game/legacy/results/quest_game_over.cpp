/*
 * Plays the result screen of a quest: the victory or defeat celebration, then the bottom bar, then
 * a badge that flies in and gains a star or cracks. ShowQuestResult resets the pieces, leaves
 * outcome and difficulty in GameData and starts a cycle, whose routine waits out the word before
 * calling BottomButtonAnimAction and BadgePath; the latter reads both values back. Later steps
 * chain through tween callbacks and timed waits. The group's shakes share timing.duration, which
 * steps overwrite beforehand, while Update polls the staging keys and ends the coin sound.
 */
#include "game/legacy/results/quest_game_over.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/sparks.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/audio/sound_manager_ui.h"

namespace game {
namespace {

constexpr float kGlowFirstRays = 0.7f, kRaysPeak = 1;
constexpr float kWordWaitSeconds = 0.8f, kAfterWordSeconds = 1.5f, kDefeatBarSeconds = 0.5f;
constexpr float kWordShakeSeconds = 0.5f, kStarShakeSeconds = 0.2f, kRestingShakeSeconds = 1;
// kRestingSpeed is a time in seconds: `speed` serves as the duration of the badge's flight and as
// the wait in DelayForParticlesBadge.
constexpr float kRestingSpeed = 0.3f, kStarStartScale = 5;
constexpr float kCrackWaitSeconds = 0.5f, kCrackPitch = 2, kBadgeTiltDegrees = -10,
                kBadgeTiltSeconds = 0.5f;
constexpr float kBleachAlpha = 0.8f, kPieceShift = 10, kPieceSeconds = 0.5f;

Vec2 Place(const Ref<Node>& marker) {
    return Vec2(marker->LocalPosition());
}

void SetNativeSize(const Ref<ui::Image>& image) {
    if (image->GetSprite()) ui::Rect::Of(image)->SetSize(image->GetSprite()->Size());
}

}  // namespace

REGISTER(QuestGameOver);

void QuestGameOver::ShowQuestResult(bool isPlayerWon, int difficulty) {
    ResetAllAnim();
    // A negative difficulty counts as 0, the value for which BadgePath flies the badge in: -1
    // becomes 0, while 2 stays 2.
    GameData::playerCoinBoxToShow = std::max(difficulty, 0);
    GameData::isPlayerWon = isPlayerWon;
    isPlayerWon ? VictoryCycleAnim() : DefeatCycleAnim();
}

void QuestGameOver::VictoryCycleAnim() {
    victory.Show();
    victory.cubes->Play();
    victory.OpenLeaves(timing);
    StartRoutine(VictoryTextFallAnim());
    victory.StartGlow(timing);
    victory.StartRays(timing, kGlowFirstRays, kRaysPeak);
}

Routine QuestGameOver::VictoryTextFallAnim() {
    // Sets the length of the word's shake, which starts only when the word has landed: by default
    // after 0.8 + 0.15 = 0.95 seconds, ending at 1.45. BadgePath follows at 2.3 seconds, so the
    // star's shorter value does not cut into it.
    timing.duration = kWordShakeSeconds;
    co_await Seconds(kWordWaitSeconds);
    SoundManagerUI::CubeFinalLandSound();
    victory.LandWord(timing).Owner(this).OnComplete([this] { ShakeVictoryGroup(); });
    co_await Seconds(kAfterWordSeconds);
    tween::Fade(victory.raysImage, 1, timing.raysImageFadeOut_Speed);
    tween::Scale(victory.rays, 1.0f, timing.raysImageExpand_Speed);
    BottomButtonAnimAction();
    BadgePath();
}

void QuestGameOver::DefeatCycleAnim() {
    defeat.Show();
    defeat.cubes->Play();
    defeat.StartGlow(timing);
    defeat.StartRays(timing, kGlowFirstRays, kRaysPeak);
    StartRoutine(DefeatTextAnim());
}

Routine QuestGameOver::DefeatTextAnim() {
    co_await Seconds(kWordWaitSeconds);
    defeat.RevealWord(timing);
    victory.cubes->Play();
    co_await Seconds(kDefeatBarSeconds);
    BottomButtonAnimAction();
    BadgePath();
}

void QuestGameOver::BottomButtonAnimAction() {
    tween::ScaleX(homeButton_Rect, 1, homeScaleAnimSpeed).Owner(this).OnComplete([this] {
        const float each = homeIconTextAppearSpeed;
        FadeInTurn(this, {{homeButtonIcon_Image, each},
                          {homeButton_Text, each},
                          {coins_Image, each},
                          {tokenIcon_Image, each},
                          {experienceIcon_Image, each}});
    });
    // Hands over to CoinsScrumbleAnimation, which stops the sound started below from a later
    // Update.
    coinsTextCanAnimateNow = true;
    SoundManagerUI::TextScrambleEffectSoundPlay();
    SoundManagerUI::BottomUISlideSound();
}

void QuestGameOver::Update() {
    ReadKeys();
    CoinsScrumbleAnimation();
}

// For whoever stages the screen.
void QuestGameOver::ReadKeys() {
    // V and D set the outcome first because BadgePath reads it from GameData. They do not reset,
    // so R goes before a full replay.
    if (input::KeyPressed("V")) {
        GameData::isPlayerWon = true;
        VictoryCycleAnim();
    }
    if (input::KeyPressed("D")) {
        GameData::isPlayerWon = false;
        DefeatCycleAnim();
    }
    if (input::KeyPressed("R")) {
        ResetAllAnim();
        CrackOnCard_ResetAnimation();
    }
    if (input::KeyPressed("Alpha1")) CrackOnCardAnimation();
}

// The count shows nothing: it only sets how long the scramble plays.
void QuestGameOver::CoinsScrumbleAnimation() {
    if (!coinsTextCanAnimateNow) return;
    timeToShowForCoinsTextAnim += Time::Delta();
    ++coinsIncrementForAnim;
    // Goes on only while both limits hold, so the first one reached ends the sound. Counting from
    // 0 with 3 coins, it stops on the third frame; with 0 coins, on the first.
    if (coinsIncrementForAnim < coinsEarned && timeToShowForCoinsTextAnim <= kCountSeconds) return;
    coinsTextCanAnimateNow = false;
    timeToShowForCoinsTextAnim = 0;
    SoundManagerUI::TextScrambleEffectSoundStop();
}

void QuestGameOver::BadgePath() {
    // Only coin box 0 gives the badges their sprite and starts the flight; for other values just
    // the two sizes are set.
    if (GameData::playerCoinBoxToShow == 0) {
        BadgeAnimationOnScreen();
        for (const Ref<ui::Image>& badge : {badgeImageVictory_Image, badgeImageDefeat_Image})
            badge->SetSprite(badgeSprites.at(0));
        const bool won = GameData::isPlayerWon;
        const Ref<ui::Image> travelling = won ? badgeImageVictory_Image : badgeImageDefeat_Image;
        std::vector<Vec3> path;
        for (const Vec3& local : won ? pathValue_Victory : pathValue_Defeat)
            path.push_back(travelling->node->Parent()->TransformPoint(local));
        tween::Tween travel = tween::Path(travelling, path, speed, tween::PathShape::Smooth);
        if (won)
            travel.Owner(this).OnComplete([this] { StarAnimationEasyMode(); });
        else
            CrackOnCardAnimation();
        SoundManagerUI::BadgeTravelSound();
    }
    SetNativeSize(badgeImageVictory_Image);
    SetNativeSize(badgeImageDefeat_Image);
}

void QuestGameOver::BadgeAnimationOnScreen() {
    for (const Ref<ui::Rect>& holder : {badge_Victory_Rect, badge_Defeat_Rect}) {
        tween::LocalRotate(holder, Vec3(0), badgeRotate_Speed);
        tween::Scale(holder, 1.0f, badgeScale_Speed);
    }
    StartRoutine(DelayForParticlesBadge());
}

Routine QuestGameOver::DelayForParticlesBadge() {
    // Lasts as long as the badge's flight, so the dust bursts as it lands.
    co_await Seconds(speed);
    victory.dust->Play();
    defeat.dust->Play();
}

void QuestGameOver::LightStar(const Ref<ui::Graphic>& star, std::function<void()> then) {
    tween::Fade(star, 1, badgeFadeInSpeed);
    // Fade and scaling run together from the alpha 0 and scale 5 of ResetStarAnimation; the
    // follow-up hangs on the scaling, not on the fade.
    tween::Tween scaling = tween::Scale(star, 1.0f, badgeScaleSpeed).Owner(this);
    if (then) scaling.OnComplete(std::move(then));
}

void QuestGameOver::ShakeVictoryGroup(std::function<void()> then) {
    // Without a shake group nothing runs, `then` included, so a star chained behind the shake
    // needs the group.
    if (!victory.shakeGroup) return;
    tween::Tween shake =
        tween::ShakePosition(victory.shakeGroup, timing.duration, timing.strength, timing.vibration)
            .Owner(this);
    if (then) shake.OnComplete(std::move(then));
}

void QuestGameOver::StarAnimationEasyMode() {
    timing.duration = kStarShakeSeconds;
    LightStar(star_01_Image_1and3rd__3Badge, [this] { ShakeVictoryGroup(); });
}

void QuestGameOver::StarAnimationMediumMode_FirstStar() {
    timing.duration = kStarShakeSeconds;
    LightStar(star_01_Image_2ndBadge,
              [this] { ShakeVictoryGroup([this] { StarAnimationMediumMode_SecondStar(); }); });
}

void QuestGameOver::StarAnimationMediumMode_SecondStar() {
    LightStar(star_02_Image_2ndBadge, [this] { ShakeVictoryGroup(); });
}

// The three stars light in the order star_02, star_03, star_01, each once the one before has
// shrunk into place. Only the last shakes the group, so the shake's length is set there.
void QuestGameOver::StarAnimation_HardMode_FirstStar() {
    SetNativeSize(badgeImageVictory_Image);
    LightStar(star_02_Image_3rdBadge, [this] { StarAnimation_HardMode_SecondStar(); });
}

void QuestGameOver::StarAnimation_HardMode_SecondStar() {
    LightStar(star_03_Image_3rdBadge, [this] { StarAnimation_HardMode_ThirdStar(); });
}

void QuestGameOver::StarAnimation_HardMode_ThirdStar() {
    timing.duration = kStarShakeSeconds;
    LightStar(star_01_Image_1and3rd__3Badge, [this] { ShakeVictoryGroup(); });
}

Routine QuestGameOver::Crack() {
    const Ref<ui::Image> badge = badgeImageDefeat_Image;
    // Half a second outlasts the 0.3 seconds that `speed` rests at, so a badge that sets off
    // together with this routine has arrived before it cracks.
    co_await Seconds(kCrackWaitSeconds);
    SoundManagerUI::SetLeagueCreditsPitch(kCrackPitch);
    SoundManagerUI::CommonBadgeFallSound();
    tween::AnchorMove(badgeSwordTearReflection_Rect,
                      Place(badgeSwordTearReflection_FinalPoint_Rect), swordBadgeTearSpeed);
    tween::LocalRotate(badge, {0, 0, kBadgeTiltDegrees}, kBadgeTiltSeconds);
    co_await Seconds(crackGraphicsDelay);

    badge->node->SetLocalScale(Vec3(1));
    tween::Fade(crackedGroup_Image, 1, crackGlowFadeInSpeed).Owner(this).OnComplete([this] {
        Flash();
    });
    // Waits out the fade, so the shake starts on a fully visible crack; the next wait does the
    // same for the shake before the badge vanishes.
    co_await Seconds(crackGlowFadeInSpeed);

    tween::ShakePosition(badge, shake_Duration, Vec3(shake_Strength), shake_Vibranto);
    SoundManagerUI::BadgeBreakSound();
    co_await Seconds(shake_Duration);

    Flash();
    mainBadge_Image->SetAlpha(0);
    crackedGroup_GO->SetActive(false);
    // Two pieces must exist, since the loop indexes 0 and 1: the first slides to x = -10 and the
    // second to x = 10, in half a second.
    if (GameData::playerCoinBoxToShow != 0 || brokenPieces.size() < 2) co_return;
    for (int piece = 0; piece < 2; ++piece) {
        brokenPieces[piece]->SetActive(true);
        tween::AnchorMoveX(brokenPieces[piece], piece == 0 ? -kPieceShift : kPieceShift,
                           kPieceSeconds);
    }
}

void QuestGameOver::Flash() {
    staging::Flash(screenBleach_Image, crackBleachLightSpeed, 0, crackBleachLightSpeed,
                   kBleachAlpha);
}

void QuestGameOver::ResetAllAnim() {
    ResetVictoryCycleAnim();
    ResetBottomButtonAnimAction();
    for (const Ref<Node>& shown :
         {victory.group, defeat.group, defeat.particles, victory.particles})
        shown->SetActive(false);
    ResetBadgeAnimationOffScreen();
    ResetStarAnimation();
    ResetDefeatCycleAnim();
}

// The icons keep their alpha, and the count its value.
void QuestGameOver::ResetBottomButtonAnimAction() {
    staging::SetScaleX(homeButton_Rect, 0);
    staging::SetAlpha({homeButtonIcon_Image, homeButton_Text}, 0);
    // With the flag cleared, Update no longer reaches the call that stops the sound, so it is
    // stopped here.
    coinsTextCanAnimateNow = false;
    timeToShowForCoinsTextAnim = 0;
    SoundManagerUI::TextScrambleEffectSoundStop();
}

void QuestGameOver::ResetBadgeAnimationOffScreen() {
    const Vec2 rest = Place(badgeInitial_Rect);
    staging::SetTurn(badge_Victory_Rect, 0);
    badge_Victory_Rect->node->SetLocalScale(Vec3(0));
    badge_Victory_Rect->SetAnchoredPosition(rest);
    staging::SetTurn(badge_Defeat_Rect, 0);
    badge_Defeat_Rect->SetAnchoredPosition(rest);
}

void QuestGameOver::ResetStarAnimation() {
    timing.duration = kRestingShakeSeconds;
    speed = kRestingSpeed;
    for (const Ref<ui::Graphic>& star :
         {star_01_Image_1and3rd__3Badge, star_01_Image_2ndBadge, star_02_Image_2ndBadge,
          star_02_Image_3rdBadge, star_03_Image_3rdBadge}) {
        star->SetAlpha(0);
        star->node->SetLocalScale(Vec3(kStarStartScale));
    }
}

void QuestGameOver::CrackOnCard_ResetAnimation() {
    badgeSwordTearReflection_Rect->SetAnchoredPosition(
        Place(badgeSwordTearReflection_InitialPoint_Rect));
    staging::SetAlpha({screenBleach_Image, crackedGroup_Image}, 0);
    staging::SetTurn(badgeImageDefeat_Image, 0);
    mainBadge_Image->SetAlpha(1);
    // The group is switched back on while crackedGroup_Image is transparent, so Crack needs only
    // to fade it in.
    crackedGroup_GO->SetActive(true);
    // With six pieces, 2 and 4 return to (0, 0), while 0, 1, 3 and 5 only get x back to 0 and keep
    // their height.
    for (size_t piece = 0; piece < brokenPieces.size(); ++piece) {
        const Ref<ui::Rect>& broken = brokenPieces[piece];
        broken->SetActive(false);
        // The first piece of the medium and hard badges also goes back to its height.
        if (piece >= 2 && piece % 2 == 0)
            broken->SetAnchoredPosition(Vec2(0));
        else
            staging::SetX(broken, 0);
    }
}

}  // namespace game
