/*
 * Plays the prize box as one chain of routines: the box drops, then opens or cracks, the badge
 * rises, and the level-over controller is told to go on. Play awaits each part in turn, while
 * flashes and some moves run alongside without being awaited. Reset puts the pieces back to their
 * starting state and must come before a new run, because it also stops this object's routines.
 */
#include "game/tournaments/results/animations/victory_ut_box_anim.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sparks.h"
#include "game/presentation/audio/sound_manager_ui.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/tournaments/results/level_over_ui_controller.h"

namespace game {
namespace {

constexpr float kBleachAlpha = 0.8f;
constexpr float kBackdropBelowBox = 100;
constexpr float kPieceShift = 10;
constexpr float kAdmireSeconds = 2;

}  // namespace

REGISTER(VictoryUTBoxAnim);

void VictoryUTBoxAnim::Start() {
    // ShowLootBoxAnim may have been called before Start; a Reset here would then stop the run it
    // began.
    if (!playing.IsRunning()) Reset();
}

void VictoryUTBoxAnim::ShowLootBoxAnim(bool isPlayerWon, float totalUtCoins) {
    isPlayerWin = isPlayerWon;
    utTotalCoins->SetText(text::Number(totalUtCoins, "F2"));
    // Reset comes first, since it would stop a routine started before it.
    Reset();
    playing = StartRoutine(Play());
}

void VictoryUTBoxAnim::Reset() {
    StopAllRoutines();
    // A move still in progress would pull the box away from the start position set next.
    tween::Kill(lootBox_RT);
    lootBox_RT->SetLocalPosition(startAnimPos);
    staging::SetAlpha({lootBox_bg, mainBg, crackedGlowImage}, 0);
    rays_dropBox->SetAlpha(1);
    rays_dropBox->node->SetLocalPosition(startAnchorPos_ray);
    bgParticles->Stop();
    lootBoxIcon->SetSprite(_lootBoxClosed);
    lootBoxIcon->SetEnabled(true);
    utTotalCoins->node->SetLocalScale(Vec3(0));
    for (const auto& sparks : {winParticles, confettiParticles, loseParticles})
        sparks->SetActive(false);
    winLoseIcon->node->SetLocalPosition(winLoseAnimResetPos);
    badgeSwordTearReflection_Rect->SetAnchoredPosition(tearInitialPoint);
    for (const Ref<ui::Rect>& piece : brokenPieces) piece->SetActive(false);
}

Routine VictoryUTBoxAnim::Play() {
    co_await Drop();
    AnalyticsEventRecorder::LogEvent(isPlayerWin ? AnalyticsEvent::show_victory
                                                 : AnalyticsEvent::show_defeat);
    winLoseIcon->SetSprite(isPlayerWin ? _victoryIcon : _losingIcon);
    winLoseIcon_text->SetText(isPlayerWin ? "YOU WON!" : "YOU LOST");
    co_await (isPlayerWin ? Open() : Crack());
    co_await Seconds(kAdmireSeconds);
    // Moves on to the kit bag or the result panel. The controller is optional, so the box can also
    // play on its own.
    if (levelOver_UIController) levelOver_UIController->Onclick_Effect();
    Bleach(screenBleachTimer);
}

// With the default times this takes about 1.6 seconds: 0.075 for the shake of the rays, 0.15 for
// their fade, 0.15 for the backdrop, 1 for the fall of the box and 0.25 for the last shake.
Routine VictoryUTBoxAnim::Drop() {
    tween::Fade(mainBg, 1, 0.15f);
    SoundManagerUI::GlowTravelSoundLeagueCredits();
    tween::LocalMoveY(rays_dropBox, endAnchorPos_ray_pos1, raysTravelTime)
        .Owner(this)
        .OnComplete([this] {
            bgParticles->Play();
            SoundManagerUI::CubeFinalLandSound();
        });
    // The rays get a quarter of the panel's shake: a strength of 5 instead of 20 and a vibration
    // of 2 instead of 8 by default.
    co_await tween::ShakeScale(rays_dropBox, raysTravelTime / 2, strength / 4.0f, vibration / 4);
    co_await tween::Fade(rays_dropBox, 0, raysTravelTime);
    co_await tween::Fade(lootBox_bg, 1, bgFadeInTime);
    co_await tween::LocalMoveY(lootBox_RT, endYpos, dropTime);
    co_await Shake(wholeVictoryPanel_RT);
}

Routine VictoryUTBoxAnim::Open() {
    co_await Seconds(screenBleachWaitTimer);
    SoundManagerUI::LeagueCreditsSlotFlashSound();
    Bleach(screenBleachTimer);
    SoundManagerUI::CoinsSplashing();
    // The closed box stays until the time given to the flash has passed, and only then changes to
    // the open one.
    co_await Seconds(screenBleachTimer);

    lootBoxIcon->SetSprite(_lootBoxOpenEmpty);
    for (const Ref<Node>& coin : allUTCoins) coin->SetActive(true);
    co_await Seconds(screenBleachWaitTimer);

    co_await RaiseBadge();
    // By default this adds 0.25 + 0.4 + 0.2 = 0.85 seconds to the pause that Play makes
    // afterwards.
    co_await Seconds(screenBleachTimer + winLoseMoveDuration + badgeHopTime);
}

Routine VictoryUTBoxAnim::Crack() {
    crackedGlowImage->SetActive(true);
    co_await Seconds(screenBleachWaitTimer);
    SoundManagerUI::LeagueCreditsSlotFlashSound();
    SoundManagerUI::BadgeBreakSound();
    Bleach(screenBleachTimer);
    // Not awaited: by default the tear moves for 0.3 seconds, just as long as the delay below, so
    // it arrives when the cracks begin to show.
    tween::AnchorMove(badgeSwordTearReflection_Rect, tearFinalPoint, swordBadgeTearSpeed);
    co_await Seconds(crackGraphicsDelay);

    co_await tween::Fade(crackedGroup_Image, 1, crackGlowFadeInSpeed);
    Bleach(crackBleachLightSpeed);
    co_await Shake(defeatShakeRect);

    Bleach(crackBleachLightSpeed);
    crackedGroup_GO->SetActive(false);
    // The icon is hidden in the same step that shows the pieces, so the whole box and its
    // fragments are not seen together.
    lootBoxIcon->SetEnabled(false);
    for (size_t i = 0; i < brokenPieces.size(); ++i) {
        brokenPieces[i]->SetActive(true);
        // Neighbours in the list part in opposite directions: pieces 0 and 2 go to 10, pieces 1
        // and 3 to -10.
        tween::AnchorMoveX(brokenPieces[i], i % 2 == 0 ? kPieceShift : -kPieceShift, 0.5f);
    }
    co_await Seconds(1.5f);
    co_await RaiseBadge();
}

Routine VictoryUTBoxAnim::RaiseBadge() {
    // The backdrop settles 100 below the box, at 180 when the box ends at the default 280, and
    // both moves take the same time.
    tween::LocalMoveY(lootBox_BG_Drop, endYposFinal - kBackdropBelowBox, dropTime / 3);
    co_await tween::LocalMoveY(lootBox_RT, endYposFinal, dropTime / 3);
    co_await tween::LocalMove(winLoseIcon, winLoseAnimSettlingPos, winLoseMoveDuration);

    // Sparks play when they are shown.
    bgParticles->Stop();
    // Placed only after the badge has settled, so the sparks come from its final position.
    winParticles->node->SetPosition(winLoseIcon->node->Position());
    winParticles->SetActive(isPlayerWin);
    confettiParticles->SetActive(isPlayerWin);
    loseParticles->SetActive(!isPlayerWin);
    SoundManagerUI::LeagueCreditsSlotFlashSound();
}

// Returns at once; a caller that needs the flash to have progressed waits for itself.
void VictoryUTBoxAnim::Bleach(float seconds) {
    staging::Flash(screen_bleach, seconds, 0, seconds, kBleachAlpha);
}

tween::Tween VictoryUTBoxAnim::Shake(NodeOf what) const {
    return tween::ShakePosition(what, shakeTime, strength, vibration);
}

}  // namespace game
