#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The sky, the soft light and the haze. The one enabled last counts.
class Environment : public Component {
public:
    /// Its texture is a panorama: u runs once round, v from straight up (0) to the horizon (1).
    /// Without one, the sky fades from `zenith` to `horizon`.
    Asset<Material> sky;
    Color zenith{0.16f, 0.42f, 0.85f}, horizon{0.72f, 0.86f, 0.97f};
    /// The light on faces that look up, and on those that look down.
    Color ambientSky{0.55f, 0.58f, 0.64f}, ambientGround{0.36f, 0.38f, 0.32f};
    /// The haze grows between the two distances, up to its colour's alpha.
    Color fogColor = kClear;
    float fogStart = 600, fogEnd = 3000;
    /// The height of the level ground that takes the shadows, and their hue.
    float groundHeight = 0;
    Color shadowColor{0.02f, 0.05f, 0.10f};
    /// Lets strong light wash a surface out beyond its own colour.
    static inline bool highDynamicRange = true;
    /// The haze is drawn only while this is on; the lower graphics levels turn it off.
    static inline bool fogEnabled = true;

    /// Unset when none is enabled.
    static Ref<Environment> Current();

private:
    void OnEnable() override;

    REFLECT(Environment, sky, zenith, horizon, ambientSky, ambientGround, fogColor, fogStart,
            fogEnd, groundHeight, shadowColor);
};

}  // namespace engine
