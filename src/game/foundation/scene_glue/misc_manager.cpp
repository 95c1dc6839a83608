#include "game/foundation/scene_glue/misc_manager.h"

#include "game/presentation/audio/bgm_manager.h"
#include "game/presentation/audio/sfx_manager.h"

namespace game {

REGISTER(MiscManager);

void MiscManager::Awake() {
    bgmObj = FindByTag("bgm");
}

void MiscManager::PlayButtonClickSound() {
    // The player of the single-player screens stays for the run once a scene has brought it:
    // a scene without a manager of this kind (the challenges) clicks as well.
    SFXManager::Click();
}

void MiscManager::StartBGM() {
    if (bgmObj) BGMManager::instance->PlayGameIntroLoop();
}

void MiscManager::StopBGM() {
    if (bgmObj) BGMManager::instance->StopMusic();
}

void MiscManager::PlayCheerLeadersMusic() {
    if (bgmObj) BGMManager::instance->PlayCheerLeadersMusic();
}

void MiscManager::CloseEnergyPanel() {
    PlayButtonClickSound();
    if (PanelEnergy) PanelEnergy->SetActive(false);
}

}  // namespace game
