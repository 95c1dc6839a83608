#pragma once

#include "engine/assets/model_file.h"
#include "engine/scene/node.h"

namespace engine {

/// Makes the nodes of a model file below its own, with a renderer for each mesh. It also chooses
/// the level of detail: a mesh named "Body_LOD1" shows at level 1, "Cap_LOD01" at 0 and 1.
class Model : public Component {
public:
    Asset<ModelFile> file;
    /// For the renderers that it makes. The coarsest level of detail casts the shadow.
    bool castShadows = false;
    /// Level n + 1 is used once `lodSize` units fill less than `lodHeights[n]` of the view's
    /// height.
    float lodSize = 18;
    std::vector<float> lodHeights{0.3f, 0.1f};

    /// A new node with a model, named after the file; unset when there is no such file.
    static Ref<Node> Create(const Asset<ModelFile>& file, NodeOf parent, bool castShadows = false);

    /// `viewHeight` is how many units the view spans at the model.
    int LevelFor(float viewHeight) const;
    int CoarsestLevel() const { return coarsestLevel; }

private:
    void OnBuilt() override;
    void AddRenderer(const ModelFile::Node& part, Node& owner, std::span<const Ref<Node>> made);

    int coarsestLevel = 0;

    REFLECT(Model, file, castShadows, lodSize, lodHeights, coarsestLevel);
};

}  // namespace engine
