/*
 * Runs everything that accompanies a special shot: banner, ball effects, camera, spoken name and
 * the message to the opponent. It is driven by two events, one for the shot played and one for the
 * ball's reset, and listens only while enabled.
 */
#include "game/batting/special/special_shot_fx_handler.h"

#include "game/batting/controller/batting_controller.h"
#include "game/batting/special/special_shot_audio_player.h"
#include "game/batting/special/special_shot_name_animation.h"
#include "game/batting/special/special_shot_vfx_handler.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/close_ups/camera_shake.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(SpecialShotFxHandler);

void SpecialShotFxHandler::OnEnable() {
    BattingController::OnSpecialShotPlayed.Add(this, &SpecialShotFxHandler::PlaySpecialShotFX);
    MatchManager::OnBallReset.Add(this, &SpecialShotFxHandler::CloseSpecialShotUiAnimation);
}

void SpecialShotFxHandler::OnDisable() {
    // Both subscriptions are dropped by owner, matching the two made in `OnEnable`; otherwise the
    // events would still call a disabled handler.
    BattingController::OnSpecialShotPlayed.Remove(this);
    MatchManager::OnBallReset.Remove(this);
}

void SpecialShotFxHandler::PlaySpecialShotFX(const std::string& shotId, Vec3 hitPosition,
                                             Ref<Node> ball) {
    constexpr float kBannerSeconds = 4;
    const std::optional<SpecialShotNames> shot = enums::Parse<SpecialShotNames>(shotId);
    // An unknown id stops here, before any effect starts or anything is sent.
    if (!shot) return log::Error("No special shot is called {}", shotId);

    specialShotNameAnimation->Show(*shot, kBannerSeconds, false,
                                   DataBankManager::Instance()->isBatmanPremiumPlayer());
    SpecialShotVFXHandler::Instance->SpawnHitEffect(hitPosition);
    SpecialShotVFXHandler::Instance->SpawnProjectileEffect(ball);
    CameraManager::_instance->EnableSpecialShotCamera();
    CameraManager::_instance->GetSpecialShotCamera()->Get<CameraShake>()->Shake();
    specialShotAudioPlayer->PlayComment(*shot);
    // The number is the shot's position in `SpecialShotNames`, so `MWL` goes out as 0 and `SSS` as
    // 1. Reordering that enum would change what the number means to the opponent.
    multiplayerGameManager->SendMySpecialShot(static_cast<int>(*shot));
}

void SpecialShotFxHandler::CloseSpecialShotUiAnimation() {
    // The reset asks for the banner to close whether or not its four seconds are over.
    specialShotNameAnimation->Close();
}

}  // namespace game
