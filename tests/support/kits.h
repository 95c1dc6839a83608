#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/cards/appearance/outfit.h"

namespace game {

/// The kit of a figure: the material of its shirt, by name; empty for a figure without one.
inline std::string KitOf(const Ref<Node>& figure) {
    const std::vector<Ref<Renderer>> shirt = Outfit(figure).Parts("Costume");
    return shirt.empty() || !shirt.front()->SharedMaterial()
               ? ""
               : shirt.front()->SharedMaterial().Name();
}

}  // namespace game
