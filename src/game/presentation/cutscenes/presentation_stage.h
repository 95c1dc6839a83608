#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// The ceremony's stage, on its template: where the player of the match stands, and the parts of
/// him that the ceremony dresses.
class PresentationStage : public Behaviour {
public:
    const std::vector<Ref<Renderer>>& GetAllCostumeRenderers() const { return costumeRenderers; }
    const std::vector<Ref<Renderer>>& GetAllPropsRenderers() const { return propsRenderers; }
    const std::string& GetCostumeMaterialName() const { return costumeMaterialName; }
    const std::string& GetPropsMaterialName() const { return propsMaterialName; }
    OptionalRef<Renderer> GetMomSkinMesh() const { return skinMesh; }
    OptionalRef<Node> GetMomCap() const { return playerCap; }
    OptionalRef<Node> GetMomHat() const { return playerHat; }

private:
    std::vector<Ref<Renderer>> costumeRenderers, propsRenderers;
    std::string costumeMaterialName, propsMaterialName;
    OptionalRef<Renderer> skinMesh;
    OptionalRef<Node> playerCap, playerHat;

    REFLECT(PresentationStage, costumeRenderers, propsRenderers, costumeMaterialName,
            propsMaterialName, skinMesh, playerCap, playerHat);
};

}  // namespace game
