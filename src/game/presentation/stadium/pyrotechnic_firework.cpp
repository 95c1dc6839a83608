/*
 * Shows the firework node for a fixed time when its cue comes. With the tap cue each update polls
 * the pointer; with the six cue the boards' event starts the show instead. Both run the same
 * routine.
 */
#include "game/presentation/stadium/pyrotechnic_firework.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/presentation/stadium/uv_scrolling_dynamic_adboard.h"

namespace game {

namespace {

constexpr float kShowSeconds = 2;

}  // namespace

REGISTER(Pyrotechnic_Firework);

void Pyrotechnic_Firework::Start() {
    FireworkFX->SetActive(false);
    // A firework on the tap cue never subscribes, so a six leaves it dark.
    if (cue != Cue::Six) return;
    UVScrollingDynamicAdboard::OnBountryHit.Add(this, [this](int runs) {
        // The same event also brings fours, and 0 when the boards reset, so the number has to be
        // checked.
        if (runs == 6) StartRoutine(TriggerFirework());
    });
}

void Pyrotechnic_Firework::Update() {
    if (cue == Cue::Tap && input::PointerPressed()) StartRoutine(TriggerFirework());
}

Routine Pyrotechnic_Firework::TriggerFirework() {
    FireworkFX->SetActive(true);
    co_await Seconds(kShowSeconds);
    FireworkFX->SetActive(false);
}

}  // namespace game
