/*
 * Blinks one set's lights and materials through a repeating call that flips the lit state until it
 * is switched off.
 */
#include "game/match/stumps/stump_glow.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace game {

REGISTER(StumpGlow);

namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr Color kGlowLight{0.7f, 0.15f, 0.1f, 1};

}  // namespace

void StumpGlow::Glow(bool on) {
    // Cancelling first keeps a second Glow(true) from stacking another repeat, whose extra flips
    // would upset the blinking.
    CancelInvoke("StartGlow");
    if (on) {
        InvokeRepeating("StartGlow", 0, kBlinkSeconds);
    } else if (glowing) {
        Show(false);
    }
}

void StumpGlow::Show(bool lit) {
    glowing = lit;
    for (const Ref<Light>& light : lights) light->SetEnabled(lit);
    for (const Ref<Renderer>& renderer : node->GetAllInChildren<Renderer>()) {
        // A copy, or the set at the other end would blink too.
        Material& material = renderer->OwnMaterial();
        material.texture = lit ? glowTexture : normalTexture;
        material.emission = lit ? kGlowLight : kBlack;
    }
}

}  // namespace game
