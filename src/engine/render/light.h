#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A distant light that shines along its node's forward axis. The four brightest count.
class Light : public Component {
public:
    Color color;
    float intensity = 1;
    /// How dark the shadows are that it throws on the ground, 0 to 1.
    float shadowStrength = 0;
    /// The layers whose cameras use it: it counts for a camera that sees any of them.
    int layers = ~0;

private:
    void Awake() override;

    REFLECT(Light, color, intensity, shadowStrength, layers);
};

}  // namespace engine
