#include "game/bowling_fielding/fielders/jerseys.h"


#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game::jerseys {

void Apply(std::span<const Ref<Renderer>> costume, const Asset<Material>& material) {
    if (!material) return log::Error("No materials available. Can't assign materials for fielders.");
    for (const Ref<Renderer>& renderer : costume) renderer->SetMaterial(material);
}

Asset<Material> Premium(const Asset<Material>& pattern, const Asset<Texture>& texture) {
    auto material = std::make_shared<Material>(*pattern);
    material->texture = texture;
    return material;
}

Asset<Material> Male(std::string_view name) {
    const auto material = Asset<Material>::Find(fmt::format("Materials/Jersey/Male/{}", name));
    return material ? material : Asset<Material>::Find("Materials/Jersey/Male/Default");
}

}  // namespace game::jerseys
