#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
class Texture;
struct Material;
}

namespace game::jerseys {

/// A missing material is logged, and changes nothing.
void Apply(std::span<const Ref<Renderer>> costume, const Asset<Material>& material);
/// A copy of `pattern` with that picture.
Asset<Material> Premium(const Asset<Material>& pattern, const Asset<Texture>& texture);
/// The men's jersey of that name, or else the default one.
Asset<Material> Male(std::string_view name);

}  // namespace game::jerseys
