/*
 * Decides whether a mesh is seen, casts a shadow or both, and adds it to the draw list
 * accordingly. The level of detail has the first word, and then culling can only take a role away.
 * What is left becomes one caster for the whole mesh and one item for each surface.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/frame/draw_list.h"
#include "engine/render/model.h"
#include "engine/render/quality.h"

namespace engine {

REGISTER(MeshRenderer);

MeshRenderer::Roles MeshRenderer::RolesIn(const DrawList& list) const {
    if (!model || lodMask == ~0) return {true, castShadows};
    // Mask 3 is seen at levels 0 and 1. If the coarsest level is 2, its bit is clear and this
    // renderer throws no shadow at any distance.
    const int level = model->LevelFor(list.ViewHeightAt(model->node->Position()));
    return {(lodMask >> level & 1) != 0, castShadows && (lodMask >> model->CoarsestLevel() & 1)};
}

void MeshRenderer::Submit(DrawList& list) {
    const Mesh* drawn = mesh ? mesh.Get() : Mesh::Of(shape).get();
    if (!drawn) return;
    const Mat4& matrix = node->WorldMatrix();
    const glm::mat3 axes(matrix);
    const float volume = glm::determinant(axes);
    // A scale of 0 along an axis flattens the mesh to no volume. A negative determinant below
    // means that it is mirrored, which turns its triangles round.
    if (volume == 0) return;

    const Vec3 centre = node->TransformPoint(drawn->centre);
    Roles roles = RolesIn(list);
    roles.seen = roles.seen && list.Sees(*drawn, matrix);
    if (roles.shadow) {
        const Vec3 scale(math::Length(axes[0]), math::Length(axes[1]), math::Length(axes[2]));
        const float radius = math::Length(drawn->extent * scale);
        // The limit grows with the view: at a `smallestCaster` of 0.01, where the view spans 50
        // units, a radius below 0.5 throws no shadow.
        roles.shadow = radius >= Quality::Current().smallestCaster * list.ViewHeightAt(centre) &&
                       list.SeesShadowOf(centre, radius);
    }
    SubmitSurfaces(list, {.mesh = drawn, .matrix = matrix, .mirrored = volume < 0}, centre, roles);
}

void MeshRenderer::SubmitSurfaces(DrawList& list, DrawItem item, Vec3 centre, Roles roles) const {
    // Added before a surface and a material are filled in, so the caster stands for the whole
    // mesh.
    if (roles.shadow) list.AddCaster(item);
    for (int slot = 0; roles.seen && slot < std::ssize(item.mesh->surfaces); ++slot) {
        item.surface = item.mesh->surfaces[slot];
        item.material = &MaterialFor(slot);
        list.Add(item, centre);
    }
}

}  // namespace engine
