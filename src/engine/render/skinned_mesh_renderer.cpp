/*
 * Moves the mesh's vertices to where the bones stand and streams them in world space. `Submit`
 * first tests a sphere around the anchor joint, so a figure that neither shows nor casts a visible
 * shadow is not posed. `PosedVertices` gives the same result without drawing.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/frame/draw_list.h"
#include "engine/render/model.h"

namespace engine {

REGISTER(SkinnedMeshRenderer);

// `Pose` indexes bones, inverse binds and weights without checks, so both callers ask this first.
bool SkinnedMeshRenderer::HasAllBones() const {
    return mesh.Get() && !mesh->weights.empty() && bones.size() == mesh->inverseBinds.size() &&
           std::ranges::all_of(bones, [](const Ref<Node>& bone) { return bool(bone); });
}

// Skinning here serves the figure and all its shadows at once, and is quicker than a software
// rasteriser's indexed uniforms.
void SkinnedMeshRenderer::Pose(std::span<Vertex> posed) const {
    const Mesh& bound = *mesh;
    std::vector<Mat4> joints(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        joints[i] = bones[i]->WorldMatrix() * bound.inverseBinds[i];
    }
    for (size_t i = 0; i < posed.size(); ++i) {
        const Mesh::Weights& pull = bound.weights[i];
        Mat4 blend = joints[pull.joints[0]] * pull.weights[0];
        // The loop stops at the first zero weight, so used weights must come first: {0.7, 0.3, 0,
        // 0} blends two joints.
        for (int k = 1; k < 4 && pull.weights[k] > 0; ++k) {
            blend += joints[pull.joints[k]] * pull.weights[k];
        }
        const Vertex& vertex = bound.vertices[i];
        posed[i] = {blend * Vec4(vertex.position, 1), blend * Vec4(vertex.normal, 0), vertex.uv,
                    vertex.color};
    }
}

std::vector<Vertex> SkinnedMeshRenderer::PosedVertices() const {
    if (!HasAllBones()) return {};
    std::vector<Vertex> posed(mesh->vertices.size());
    Pose(posed);
    return posed;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    Roles roles = RolesIn(list);
    if ((!roles.seen && !roles.shadow) || !HasAllBones()) return;
    const Mat4& anchor = bones[mesh->anchorJoint]->WorldMatrix();
    const Vec3 centre = anchor[3];
    const float radius = mesh->reach * math::Length(Vec3(anchor[1]));
    roles.seen = roles.seen && list.Sees(centre, radius);
    roles.shadow = roles.shadow && list.SeesShadowOf(centre, radius);
    if (!roles.seen && !roles.shadow) return;

    const size_t start = list.stream.size();
    // Resizing may move the stream, so the span is taken only afterwards.
    list.stream.resize(start + mesh->vertices.size());
    Pose(std::span(list.stream).subspan(start));
    // A negative determinant means the pose mirrors the mesh, which reverses the winding of its
    // triangles.
    const bool mirrored = glm::determinant(anchor * mesh->inverseBinds[mesh->anchorJoint]) < 0;
    SubmitSurfaces(list, {.mesh = mesh.Get(), .streamStart = int(start), .mirrored = mirrored},
                   centre, roles);
}

}  // namespace engine
