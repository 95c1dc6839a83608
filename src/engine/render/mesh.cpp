/*
 * Builds the simple shapes, picks the mesh out of a model file and measures what drawing needs to
 * know of a mesh. The shapes are put together from quads and then go through `Finish`, which sets
 * the bounds and, for a skinned mesh, the anchor joint and its reach. A shape is made once and
 * shared by all who ask for it.
 */
#include "engine/render/mesh.h"

#include <map>

#include "engine/assets/model_file.h"

namespace engine {
namespace {

constexpr uint32_t kSphereSectors = 16, kSphereRings = 10;
/// Limbs that straighten take a vertex further from the anchor than it was bound.
constexpr float kReachMargin = 1.5f;

/// Corners in reading order, as seen from the front.
void AddQuad(Mesh& mesh, uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft,
             uint32_t bottomRight) {
    // Both triangles run the same way round, top left to top right to bottom right, which sets the
    // side that the quad faces.
    mesh.indices.insert(mesh.indices.end(),
                        {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void AddSquare(Mesh& mesh, Vec3 normal, float distance) {
    // A normal along y would give a zero cross product with `kUp`, so a level square takes
    // `kForward` as its up.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = math::Cross(normal, up);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh.vertices.push_back(
            {normal * distance + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    }
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
}

void AddSphere(Mesh& mesh) {
    for (uint32_t ring = 0; ring <= kSphereRings; ++ring) {
        // Both loops include their last value: sector 16 lies on sector 0 but has u = 1 instead of
        // 0, so the texture does not run backwards across the seam. That makes 17 vertices to a
        // ring.
        for (uint32_t sector = 0; sector <= kSphereSectors; ++sector) {
            const Vec2 uv(float(sector) / kSphereSectors, float(ring) / kSphereRings);
            const Vec3 normal = math::Euler(uv.y * 180 - 90, uv.x * -360, 0) * kForward;
            const auto index = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({normal * 0.5f, normal, uv});
            // The same sector one ring earlier, 17 vertices back. In ring 0 this wraps round, but
            // the check below keeps it from being used.
            const uint32_t above = index - kSphereSectors - 1;
            if (ring > 0 && sector > 0) AddQuad(mesh, above - 1, above, index - 1, index);
        }
    }
}

std::shared_ptr<Mesh> MakeShape(Mesh::Shape shape) {
    auto mesh = std::make_shared<Mesh>();
    switch (shape) {
        case Mesh::Shape::None: return nullptr;
        case Mesh::Shape::Quad: AddSquare(*mesh, -kForward, 0); break;
        case Mesh::Shape::Plane: AddSquare(*mesh, kUp, 0); break;
        case Mesh::Shape::Sphere: AddSphere(*mesh); break;
        case Mesh::Shape::Cube:
            // Six separate squares, so each face has its own corners with its own flat normal.
            for (const Vec3& axis : {kRight, kUp, kForward}) {
                AddSquare(*mesh, axis, 0.5f);
                AddSquare(*mesh, -axis, 0.5f);
            }
    }
    mesh->Finish();
    return mesh;
}

void MeasureSkin(Mesh& mesh) {
    std::vector<float> carried(mesh.inverseBinds.size());
    // Only the first weight is counted, which relies on the heaviest coming first. Joint numbers
    // must lie within `inverseBinds`.
    for (const Mesh::Weights& vertex : mesh.weights) carried[vertex.joints[0]] += vertex.weights[0];
    mesh.anchorJoint = static_cast<int>(std::ranges::max_element(carried) - carried.begin());
    for (const Vertex& vertex : mesh.vertices) {
        // The inverse bind moves the vertex into the joint's space, where the joint is the origin,
        // so the length is the distance to it. A furthest vertex at 2 units gives a reach of 3.
        const Vec3 fromAnchor = mesh.inverseBinds[mesh.anchorJoint] * Vec4(vertex.position, 1);
        mesh.reach = std::max(mesh.reach, math::Length(fromAnchor) * kReachMargin);
    }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const std::string& path, const std::filesystem::path& file) {
    const std::shared_ptr<ModelFile> model = ModelFile::Load(path, file);
    for (const ModelFile::Node& node : model->nodes) {
        if (node.mesh) return node.mesh;
    }
    throw std::runtime_error(path + " has no mesh");
}

std::shared_ptr<Mesh> Mesh::Of(Shape shape) {
    static std::map<Shape, std::shared_ptr<Mesh>> shapes;
    // A missing entry starts as null and is filled below. For `None` it stays null, and so does
    // the result.
    std::shared_ptr<Mesh>& mesh = shapes[shape];
    if (!mesh) mesh = MakeShape(shape);
    return mesh;
}

void Mesh::Finish() {
    // Without a first vertex there is nothing to measure from, so an empty mesh gets no bounds and
    // no surface.
    if (vertices.empty()) return;
    if (surfaces.empty()) surfaces.push_back({0, static_cast<uint32_t>(indices.size())});
    Vec3 low = vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    centre = (low + high) / 2.0f;
    extent = (high - low) / 2.0f;
    if (!weights.empty()) MeasureSkin(*this);
}

}  // namespace engine
