#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Lays the kind of pitch that the session's pot asks for.
class StadiumPitchTextureChanger : public Behaviour {
public:
    void SetPitchTexture();

private:
    void Awake() override { SetPitchTexture(); }

    std::vector<Ref<Renderer>> meshRenderer_Pitch;
    Asset<Material> pitchAssetReference;
    Asset<Texture> normalTexture, greenTexture, dryTexture;

    REFLECT(StadiumPitchTextureChanger, meshRenderer_Pitch, pitchAssetReference, normalTexture,
            greenTexture, dryTexture);
};

}  // namespace game
