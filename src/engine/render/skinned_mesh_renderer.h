#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a mesh that follows bones. Only they place it: its own node's pose does not count. Those
/// that share a material are drawn together, whatever their meshes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// One for each joint of the mesh.
    std::vector<Ref<Node>> bones;

    /// The vertices in the world, as the bones stand now; empty when a bone is gone.
    std::vector<Vertex> PosedVertices() const;

    void Submit(DrawList& list) override;

private:
    bool HasAllBones() const;
    void Pose(std::span<Vertex> posed) const;

    REFLECT_DERIVED(SkinnedMeshRenderer, MeshRenderer, bones);
};

}  // namespace engine
