/*
 * Sounds the effect once per call, with a new random pitch and the volume setting as it stands
 * then.
 */
#include "game/presentation/audio/vfx_sfx_player.h"

#include "game/presentation/audio/stored_volume.h"

namespace game {

REGISTER(VFX_SFX_Player);

void VFX_SFX_Player::PlaySFX() {
    source->pitch = Random().Range(miniPitch, maxPitch);
    source->SetVolume(EffectsVolume());
    source->Play();
}

}  // namespace game
