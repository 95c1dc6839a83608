#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

/// Puts the team's kit texture, "folder + teamId + / + type", on every material of the costume
/// whose name ends with `materialName`; without that texture, the team's jersey instead.
void DressCaptain(const std::vector<Ref<Renderer>>& costume, const std::string& materialName,
                  const std::string& folder, const std::string& type, const std::string& teamId);

}  // namespace game
