/*
 * Collects what one camera will draw: meshes sorted into solid, see-through and shadow-casting
 * items, and quads and ribbons built as loose triangles in one shared stream. `Begin` must come
 * first, since it empties the lists and sets the view that the culling, distance and streaming
 * methods read.
 */
#include "engine/render/frame/draw_list.h"

#include "engine/camera/camera.h"
#include "engine/render/color_bytes.h"

namespace engine {
namespace {

/// Corners in reading order.
void StreamCorners(std::vector<Vertex>& stream, const std::array<Vertex, 4>& corners) {
    // Two triangles that share the diagonal from corner 0 to corner 3, so each quad adds six
    // vertices.
    for (const int corner : {0, 1, 3, 0, 3, 2}) stream.push_back(corners[corner]);
}

}  // namespace

void DrawList::Begin(const Camera& camera) {
    for (auto* items : {&solids, &casters, &seeThrough}) items->clear();
    stream.clear();
    streamedCasters.indices.clear();
    shadows.clear();

    viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    eye = camera.node->Position();
    right = camera.node->Right();
    up = camera.node->Up();
    forward = camera.node->Forward();
    // The visible height is a straight line over distance: x is the height at 0, y the growth per
    // unit. A half extent of 5 at both distances gives 10 and 0.
    viewHeight.x = 2 * camera.HalfExtentAt(0).y;
    viewHeight.y = 2 * camera.HalfExtentAt(1).y - viewHeight.x;

    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A point in view has -w <= x <= w, so w - x and w + x are both at least 0; each pair of
        // planes does this for one axis.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
        // With a normal of length 1, the dot product in `Sees` is a distance that can be compared
        // with a radius.
        planes[i] = plane / math::Length(Vec3(plane));
    }
}

bool DrawList::Sees(Vec3 centre, float radius) const {
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

bool DrawList::Sees(const Mesh& mesh, const Mat4& matrix) const {
    return std::ranges::all_of(planes, [&](Vec4 worldPlane) {
        // Brings the plane into the mesh's own space, where its box is aligned to the axes. Both
        // sides below scale alike, so it needs no normalizing.
        const Vec4 plane = worldPlane * matrix;
        return glm::dot(plane, Vec4(mesh.centre, 1)) >=
               -glm::dot(glm::abs(Vec3(plane)), mesh.extent);
    });
}

bool DrawList::SeesShadowOf(Vec3 centre, float radius) const {
    return std::ranges::any_of(shadows, [&](const Shadow& shadow) {
        // The second column is where a unit of height lands. If its length is 1, a radius of 2 is
        // tested as 4.
        const float lengthening = 1 + math::Length(Vec3(shadow.flatten[1]));
        return Sees(shadow.flatten * Vec4(centre, 1), radius * lengthening);
    });
}

float DrawList::ViewHeightAt(Vec3 place) const {
    return viewHeight.x + viewHeight.y * math::Distance(place, eye);
}

void DrawList::Add(DrawItem item, Vec3 centre) {
    if (item.surface.indexCount == 0) return;
    item.distance = math::Distance(centre, eye);
    item.order += item.material->order;
    (item.material->IsSolid() ? solids : seeThrough).push_back(item);
}

void DrawList::AddCaster(DrawItem item) {
    if (item.streamStart == DrawItem::kOwnVertices || item.mirrored) {
        item.surface = {0, static_cast<uint32_t>(item.mesh->indices.size())};
        casters.push_back(item);
        return;
    }
    for (const uint32_t index : item.mesh->indices) {
        // Mesh indices count from 0, so with a stream start of 100, index 2 becomes 102.
        streamedCasters.indices.push_back(item.streamStart + index);
    }
}

void DrawList::StreamQuad(Vec3 centre, Vec3 across, Vec3 upward, Color color) {
    const auto corner = [&, bytes = ToBytes(color)](float u, float v) {
        return Vertex{
            centre + across * (2 * u - 1) + upward * (1 - 2 * v), -forward, {u, v}, bytes};
    };
    StreamCorners(stream, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

void DrawList::StreamRibbon(std::span<const RibbonPoint> points) {
    // A single point has no direction, and `last` would be 0 in the division below.
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    const auto edge = [&](size_t i, float v) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next, so neighbouring pieces share their edge; the
        // end points stand in for the neighbour they lack.
        const Vec3 along = points[std::min(i + 1, last)].position - points[i ? i - 1 : 0].position;
        const Vec3 sight = viewHeight.y == 0 ? forward : point.position - eye;
        const Vec3 side = math::Normalized(math::Cross(sight, along));
        return Vertex{point.position + side * point.width * (0.5f - v),
                      -forward,
                      {float(i) / last, v},
                      ToBytes(point.color)};
    };
    for (size_t i = 0; i < last; ++i) {
        StreamCorners(stream, {edge(i, 0), edge(i + 1, 0), edge(i, 1), edge(i + 1, 1)});
    }
}

DrawItem DrawList::StreamedSince(size_t start, const Material& material) const {
    // The caller notes the stream's size before adding to it: from 12 to 24 gives 12 vertices,
    // counted from `streamStart`.
    return {.surface = {0, static_cast<uint32_t>(stream.size() - start)},
            .streamStart = static_cast<int>(start),
            .material = &material};
}

}  // namespace engine
