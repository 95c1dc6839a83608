#include "game/multiplayer/matchmaking/matchmaking_sound_controller.h"

#include "game/presentation/audio/stored_volume.h"

namespace game {

REGISTER(MatchmakingSoundController);

void MatchmakingSoundController::OnEnable() {
    const float volume = EffectsVolume();
    CanPlayGameSound = volume != 0;
    source_Matchmaking->SetVolume(volume);
    source_OpponentFound->SetVolume(volume);
}

void MatchmakingSoundController::Play_MatchmakingSfx(bool canPlay) {
    if (!CanPlayGameSound) return;
    if (!canPlay) return source_Matchmaking->Stop();
    if (!source_Matchmaking->IsPlaying()) source_Matchmaking->Play();
}

void MatchmakingSoundController::Play_OppoenntConnected() {
    if (CanPlayGameSound && !source_OpponentFound->IsPlaying()) source_OpponentFound->Play();
}

}  // namespace game
