#pragma once

#include <array>

#include "engine/render/frame/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Environment;
class Light;

/// The light that one camera sees by.
struct Lighting {
    static constexpr int kMaxLights = 4;

    /// Brightest first; those unused are black.
    std::array<Vec3, kMaxLights> towards{kUp, kUp, kUp, kUp}, colors{};
    std::vector<DrawList::Shadow> shadows;

    static Lighting Gather(std::span<const Ref<Light>> lights, const Environment& environment,
                           int layers);
};

}  // namespace engine
