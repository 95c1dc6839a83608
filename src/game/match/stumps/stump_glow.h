#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

/// The blinking lights of one set of stumps.
class StumpGlow : public Behaviour {
public:
    void Glow(bool on);
    bool IsGlowing() const { return glowing; }

private:
    void StartGlow() { Show(!glowing); }
    void Show(bool lit);

    Asset<Texture> normalTexture, glowTexture;
    std::vector<Ref<Light>> lights;
    bool glowing = false;

    REFLECT(StumpGlow, normalTexture, glowTexture, lights, StartGlow);
};

}  // namespace game
