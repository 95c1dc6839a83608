#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
struct Material;
}  // namespace engine

namespace game::jerseys {

/// A missing material is logged, and changes nothing.
void Apply(std::span<const Ref<Renderer>> costume, const Asset<Material>& material);

}  // namespace game::jerseys
