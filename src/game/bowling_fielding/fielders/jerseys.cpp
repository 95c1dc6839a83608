/*
 * Puts one shared material on each renderer of a fielder's costume.
 */
#include "game/bowling_fielding/fielders/jerseys.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game::jerseys {

void Apply(std::span<const Ref<Renderer>> costume, const Asset<Material>& material) {
    if (!material)
        return log::Error("No materials available. Can't assign materials for fielders.");
    // Entries are dereferenced unchecked, so the span must hold no null renderer.
    for (const Ref<Renderer>& renderer : costume) renderer->SetMaterial(material);
}

}  // namespace game::jerseys
