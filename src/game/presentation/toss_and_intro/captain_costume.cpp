/*
 * Looks up one texture for the team and puts it on the matching material slots, or hands the whole
 * costume to the jersey code when there is none.
 */
#include "game/presentation/toss_and_intro/captain_costume.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/bowling_fielding/fielders/jerseys.h"
#include "game/cards/appearance/outfit.h"

namespace game {

void DressCaptain(const std::vector<Ref<Renderer>>& costume, const std::string& materialName,
                  const std::string& folder, const std::string& type, const std::string& teamId) {
    // The folder brings its own closing slash: "Kits/", team "7" and type "Test" give
    // "Kits/7/Test". An empty folder or type skips the lookup and ends in the jersey.
    const auto texture = folder.empty() || type.empty()
                             ? Asset<Texture>()
                             : Asset<Texture>::Find(fmt::format("{}{}/{}", folder, teamId, type));
    if (!texture) return jerseys::Apply(costume, JerseyMaterial(teamId));
    for (const Ref<Renderer>& renderer : costume) {
        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            if (renderer->materials[slot].Name().ends_with(materialName))
                renderer->SetMaterial(Retextured(renderer->materials[slot], texture),
                                      static_cast<int>(slot));
        }
    }
}

}  // namespace game
