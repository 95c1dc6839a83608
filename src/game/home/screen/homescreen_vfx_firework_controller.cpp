/*
 * Plays random fireworks in an endless chain, each shot scheduling the next, for as long as the
 * stored graphics quality is above the lowest.
 */
#include "game/home/screen/homescreen_vfx_firework_controller.h"

#include "game/home/display/quality_settings_for_game.h"
#include "game/home/motion/staging.h"

namespace game {

REGISTER(Homescreen_VFXFirework_Controller);

void Homescreen_VFXFirework_Controller::Check_CanPlayEffect() {
    const bool canPlay = QualitySettingsForGame::StoredLevel() > QualitySettingsForGame::kLow;
    // Drops a pending shot first, so a repeated check does not leave two chains running side by
    // side.
    CancelInvoke();
    SetActive(canPlay);
    if (canPlay) Fire_Next_Cracker_bro();
}

void Homescreen_VFXFirework_Controller::OnEnable() {
    for (const Ref<Node>& firework : go_Firecrackers) firework->SetActive(false);
}

void Homescreen_VFXFirework_Controller::Fire_Next_Cracker_bro() {
    if (!go_Firecrackers.empty()) staging::Restart(go_Firecrackers.at(Get_RandomIndex()));
    Invoke("Fire_Next_Cracker_bro", random.Range(minGap, maxGap));
}

// With 5 fireworks and an intensity of 10, draw is 0 to 49. A 0 gives index 0, 1 to 10 give index
// 1, and 31 to 40 give index 4. The rest, 41 to 49, fall through to an even draw.
int Homescreen_VFXFirework_Controller::Get_RandomIndex() {
    const int count = static_cast<int>(go_Firecrackers.size());
    const int draw = random.Range(0, randomenessIntensity * count);
    for (int i = 0; i < count; ++i) {
        if (i * randomenessIntensity >= draw) return i;
    }
    return random.Range(0, count);
}

}  // namespace game
