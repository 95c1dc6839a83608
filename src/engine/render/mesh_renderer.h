#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Model;
struct DrawItem;

/// Draws a mesh. Those that share mesh and material are drawn together, in one call.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;
    /// Stands in when there is no mesh.
    Mesh::Shape shape = Mesh::Shape::None;
    bool castShadows = false;
    /// The model that chooses a level of detail, and a bit for each level at which this is shown.
    OptionalRef<Model> model;
    int lodMask = ~0;

    void Submit(DrawList& list) override;

protected:
    struct Roles {
        bool seen, shadow;
    };
    /// What the level of detail leaves this renderer to do.
    Roles RolesIn(const DrawList& list) const;
    void SubmitSurfaces(DrawList& list, DrawItem item, Vec3 centre, Roles roles) const;

    REFLECT_DERIVED(MeshRenderer, Renderer, mesh, shape, castShadows, model, lodMask);
};

}  // namespace engine
