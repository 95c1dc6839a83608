/*
 * Each light enters itself in the render system's list on waking.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace engine {

REGISTER(Light);

void Light::Awake() {
    World::Get<RenderSystem>().lights.push_back(this);
}

}  // namespace engine
