/*
 * Takes a finished match from its banner to the result panel. The banner's end leads either
 * straight to the panel or, after a win that may bring a kit bag, through the controller's
 * Onclick_Effect, which comes back to Start_ResultScreenAniamtion. The panel shown is the
 * controller's current one, so the controller has to be set up first.
 */
#include "game/tournaments/results/animations/result_screen_animator.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/overlays/screen_overlay.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/results/level_over_ui_controller.h"
#include "game/tournaments/results/panels/result_panel.h"

namespace game {
namespace {

constexpr float kMusicVolume = 0.25f, kMusicFadeSeconds = 3;

// False as well when there is no sound manager, so a true result means that `instance` can be
// used.
bool IsSoundOn() {
    return SoundManager::instance && SoundManager::instance->CanPlayGameSound;
}

}  // namespace

REGISTER(ResultScreen_Animator);

void ResultScreen_Animator::Start_EgleAnimation(bool isVictory) {
    if (ScreenOverlay::Instance) ScreenOverlay::Instance->isMatchEnded = true;
    for (const Ref<Node>& panel : panels) panel->SetActive(false);

    const GameMode mode = DataBankManager::Instance()->GetCurrentGameMode();
    const bool celebrate = isVictory && m_ResultAnimator && mode != GameMode::PracticeMode;
    m_AudioSource->SetVolume(IsSoundOn() ? SoundManager::instance->volume : 0);
    m_AudioSource->PlayOneShot(celebrate ? clip_Victory : clip_Defeat);
    // Without a banner nothing would call back later, so the panel is shown at once.
    if (!m_ResultAnimator) return Start_ResultScreenAniamtion();

    // Losses, practice matches and 1-vs-1 wins skip the kit bag and go directly to the panel.
    const bool mayBringKitBag = celebrate && mode != GameMode::OneVsOne;
    m_ResultAnimator->Start_Animation(
        isVictory, kBannerSeconds,
        WhileAlive(this, mayBringKitBag ? &ResultScreen_Animator::FinalAnim
                                        : &ResultScreen_Animator::Start_ResultScreenAniamtion));
}

void ResultScreen_Animator::FinalAnim() {
    levelUiController->Onclick_Effect();
}

void ResultScreen_Animator::Start_ResultScreenAniamtion() {
    Play_BGM(true);
    levelUiController->CurrentPanel()->SetActive(true);
}

void ResultScreen_Animator::Play_BGM(bool _canPlay) {
    if (!_canPlay || !IsSoundOn()) return m_AudioSourceBGM->Stop();
    // A repeated call must not drop music that is already playing back to silence.
    if (m_AudioSourceBGM->IsPlaying()) return;
    m_AudioSourceBGM->SetVolume(0);
    m_AudioSourceBGM->Play();
    tween::Volume(m_AudioSourceBGM, kMusicVolume, kMusicFadeSeconds).Ease(Ease::Linear);
}

Routine ResultScreen_Animator::WaitAndLoadScene() {
    co_await Seconds(5);
    levelUiController->OnClick_PlayAgain();
}

}  // namespace game
