#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace game {

class Batsman;
struct MatchPlayer;

/// The batsman of an edge review: a figure of its own, dressed as the striker, that plays his
/// shot again for the review's cameras.
class UltraEdgeBatsman : public Behaviour {
public:
    /// What a side's kit looks like, by its team type.
    struct Costume {
        enum class Print { Normal, Hidden, Unchanged };
        /// Below "costumes/", such as "odi/".
        std::string folder;
        std::string texture;
        Print print = Print::Normal;
    };

    /// None for a team type without a kit of its own. The types are matched exactly.
    static std::optional<Costume> CostumeOf(std::string_view teamType, bool isLeftHand);
    /// Only "LEFT" and "Left" bat left-handed.
    static bool IsLeftHanded(const MatchPlayer& player);

    std::vector<Ref<Renderer>> skinRenderers, costumeRenderers, propsRenderers;
    std::string skinMaterialName, costumeMaterialName, propsMaterialName;
    /// The body, whose first material is the face.
    OptionalRef<Renderer> skinMesh;
    /// The name and number on the back.
    OptionalRef<Renderer> JerseyName;
    OptionalRef<Renderer> bat, ballObject;
    bool IsLeftHand = false;

    void SetPlayer(const MatchPlayer& player);
    void SetCostume(std::string_view teamType, std::string_view teamId);
    void SetFaceTexture(const MatchPlayer& player);
    void SetNameAndJerseyNum(const MatchPlayer& player);
    void SetLeftHandedJTextsScale() { isPrintMirrored = true; }
    void SetDefaultJTextsScale() { isPrintMirrored = false; }
    void HideJerseyNameAndNumber();
    void SetProps(const Batsman& striker);
    void SetBallTexture(const Asset<Texture>& texture);

private:
    bool isPrintMirrored = false;

    REFLECT(UltraEdgeBatsman, skinRenderers, costumeRenderers, propsRenderers, skinMaterialName,
            costumeMaterialName, propsMaterialName, skinMesh, JerseyName, bat, ballObject);
};

}  // namespace game
