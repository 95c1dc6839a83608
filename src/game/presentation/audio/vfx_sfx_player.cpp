#include "game/presentation/audio/vfx_sfx_player.h"

#include "game/presentation/audio/sound_manager.h"

namespace game {

REGISTER(VFX_SFX_Player);

void VFX_SFX_Player::PlaySFX() {
    source->pitch = Random().Range(miniPitch, maxPitch);
    source->SetVolume(SoundManager::StoredVolume());
    source->Play();
}

}  // namespace game
