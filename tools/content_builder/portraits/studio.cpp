/*
 * A small software renderer that turns painted meshes into a picture with a transparent
 * background. Photograph first draws the scene's depths from the key light into a shadow map, then
 * draws flat ground shadows if asked, then the meshes with a depth test and lighting for each
 * pixel. All three passes share one rasteriser, which hands covered pixels to a callback.
 * Positions stay in world space, while shading takes normals in camera space, so the lamps follow
 * the camera. The large picture is shrunk at the end.
 */
#include "content_builder/portraits/studio.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace builder {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// A 512 by 512 picture is drawn at 1024 by 1024.
constexpr int kSupersampling = 2;
// An upper limit: a camera 512 high gets min(640, 1024) = 640, one 256 high gets 512.
constexpr int kShadowMapSize = 640;
/// In the camera's space, towards the lamps.
const vec3 kKeyLight = glm::normalize(vec3(-0.5f, 0.55f, -0.75f));
// Camera space has z pointing away from the viewer, so this lamp stands behind the figure and the
// key light in front.
const vec3 kRimLight = glm::normalize(vec3(0.85f, 0.3f, 0.45f));

/// Takes points to pixels, with the distance along the view in z.
class Lens {
public:
    // The view must not run straight up or down, or the cross product with the vertical is zero
    // and can't be normalised.
    Lens(vec3 eye, vec3 target, float viewHeight, int width, int height)
        : eye(eye), centre(width / 2.0f, height / 2.0f) {
        const vec3 forward = glm::normalize(target - eye);
        const vec3 right = glm::normalize(glm::cross(vec3(0, 1, 0), forward));
        toWorld = glm::mat3(right, glm::cross(forward, right), forward);
        // Makes viewHeight fill the picture at the target's distance. At distance 60, with view
        // height 7.6 and 1024 rows, a point 3.8 above the target lands 512 pixels above the
        // centre, on the top edge.
        focal = glm::distance(eye, target) * static_cast<float>(height) / viewHeight;
    }

    vec3 Project(vec3 point) const {
        // A vector on the left of a rotation matrix is turned by its inverse, so this goes from
        // world to camera.
        const vec3 seen = (point - eye) * toWorld;
        // Rows count downwards, hence -seen.y. Nothing is clipped at the eye, so points must lie
        // in front of it.
        return {centre + vec2(seen.x, -seen.y) * focal / seen.z, seen.z};
    }

    glm::mat3 toWorld;

private:
    vec3 eye;
    vec2 centre;
    float focal;
};

// Twice the signed area, positive when the corners run clockwise on screen. Callers use only its
// sign and ratios, so the factor of two doesn't matter.
float Area(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Calls `visit(x, y, depth, first index, weights)` for each pixel of each face that the lens sees
/// from the front. The lenses are long enough to do without perspective correction.
template <class Visit>
void Rasterise(const Mesh& mesh, const Lens& lens, int width, int height, Visit visit) {
    std::vector<vec3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(lens.Project(vertex.position));
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const vec3 a = points[mesh.indices[first]];
        const vec3 b = points[mesh.indices[first + 1]];
        const vec3 c = points[mesh.indices[first + 2]];
        const float area = Area(a, b, c);
        // Drops faces turned away, and flat ones that would divide by zero below.
        if (area <= 0) continue;
        // The box is cut to the picture; a face wholly outside leaves an empty loop or fails the
        // weight test.
        const glm::ivec2 low = glm::max(vec2(glm::min(a, glm::min(b, c))), vec2(0));
        const glm::ivec2 high =
            glm::min(vec2(glm::max(a, glm::max(b, c))), vec2(width, height) - 1.0f);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 pixel = vec2(x, y) + 0.5f;
                // Each weight is the share of the triangle opposite its corner: at `a` they are
                // (1, 0, 0).
                const vec3 weights =
                    vec3(Area(pixel, b, c), Area(a, pixel, c), Area(a, b, pixel)) / area;
                // The slight tolerance keeps rounding from opening gaps between neighbouring
                // faces. An edge pixel may be visited twice, which callers must allow for.
                if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;
                visit(x, y, glm::dot(weights, vec3(a.z, b.z, c.z)), first, weights);
            }
        }
    }
}

/// What the key light can see.
class ShadowMap {
public:
    // The light's view is half as tall again as the camera's, to take in casters just outside the
    // frame. `texel` is the width of one map cell at the target: 7.9 * 1.5 / 640 is about 0.0185.
    ShadowMap(const std::vector<PaintedMesh>& meshes, const StudioCamera& camera, vec3 toLight)
        : size(std::min(kShadowMapSize, camera.height * 2)),
          lens(camera.target + toLight * 300.0f, camera.target, camera.viewHeight * 1.5f, size,
               size),
          depths(size * size, std::numeric_limits<float>::max()),
          texel(camera.viewHeight * 1.5f / static_cast<float>(size)) {
        for (const PaintedMesh& painted : meshes) {
            Rasterise(painted.mesh, lens, size, size, [&](int x, int y, float depth, size_t, vec3) {
                depths[y * size + x] = std::min(depths[y * size + x], depth);
            });
        }
    }

    /// 0 in shadow to 1 in the light, with soft edges.
    float Light(vec3 point, vec3 normal) const {
        // Moving the point four texels off its surface keeps the surface from shadowing itself.
        const vec3 seen = lens.Project(point + normal * (texel * 4));
        float lit = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = std::clamp(static_cast<int>(seen.x) + dx, 0, size - 1);
                const int y = std::clamp(static_cast<int>(seen.y) + dy, 0, size - 1);
                // A cell counts as lit up to one texel behind the stored depth and as dark from
                // five. Cells that nothing covered hold the largest float, so they count as lit.
                // With 10 of the 25 dark, the result is 0.6.
                lit += 1 - glm::smoothstep(texel, texel * 5, seen.z - depths[y * size + x]);
            }
        }
        return lit / 25;
    }

private:
    // Must stay the first member: initialisation follows this order, and the lens and depths are
    // sized by it.
    int size;
    Lens lens;
    std::vector<float> depths;
    float texel;
};

/// `normal` is in the camera's space.
vec3 Shade(vec3 albedo, float gloss, vec3 normal, float light) {
    // Light wraps a little past the side: the key reaches zero at a dot product of about -0.18
    // instead of 0.
    const float key = std::max(0.0f, glm::dot(normal, kKeyLight) * 0.85f + 0.15f) * light;
    // Blends from the first colour for normals facing down to the second for those facing up.
    const vec3 ambient =
        glm::mix(vec3(0.5f, 0.44f, 0.46f), vec3(0.6f, 0.62f, 0.7f), normal.y * 0.5f + 0.5f);
    // 0 where the surface faces the viewer and 1 at the outline, so the rim light shows only near
    // edges.
    const float edge = 1 - std::abs(normal.z);
    const float rim = edge * edge * std::max(0.0f, glm::dot(normal, kRimLight));
    const vec3 halfway = glm::normalize(kKeyLight + vec3(0, 0, -1));
    // The exponent runs from 14 at gloss 0 to 74 at gloss 1, which tightens the highlight. Gloss
    // also scales its strength below, so 0 gives none. Shadow dims the key and the highlight, but
    // not the ambient or rim light.
    const float shine = std::pow(std::max(0.0f, glm::dot(normal, halfway)), 14 + 60 * gloss);
    return albedo * (ambient + vec3(0.56f, 0.52f, 0.45f) * key) + vec3(0.4f, 0.52f, 0.7f) * rim +
           shine * gloss * light * 0.4f;
}

// The mesh is a copy, so flattening it leaves the figure alone. Pixels are set rather than
// blended, so overlapping faces don't darken the shadow.
void DrawGroundShadow(Image& image, Mesh mesh, const Lens& lens) {
    for (Vertex& vertex : mesh.vertices) vertex.position.y = 0;
    Rasterise(mesh, lens, image.Width(), image.Height(),
              [&](int x, int y, float, size_t, vec3) { image.At(x, y) = {0, 0, 0, 0.35f}; });
}

}  // namespace

Image Photograph(const std::vector<PaintedMesh>& meshes, const StudioCamera& camera) {
    const int width = camera.width * kSupersampling;
    const int height = camera.height * kSupersampling;
    const Lens lens(camera.eye, camera.target, camera.viewHeight, width, height);
    // The key light is fixed in camera space, but the shadow map works in the world, so its
    // direction is turned first.
    const ShadowMap shadows(meshes, camera, lens.toWorld * kKeyLight);
    Image image(width, height);
    std::vector<float> depths(width * height, std::numeric_limits<float>::max());

    // Drawn before the meshes and without writing depths, so figures cover it.
    if (camera.groundShadow) {
        for (const PaintedMesh& painted : meshes) DrawGroundShadow(image, painted.mesh, lens);
    }
    for (const PaintedMesh& painted : meshes) {
        const Mesh& mesh = painted.mesh;
        const Paint& paint = painted.paint;
        Rasterise(mesh, lens, width, height,
                  [&](int x, int y, float depth, size_t first, vec3 weights) {
                      // Tested before the costly shading; at equal depth the pixel drawn first
                      // stays.
                      if (depth >= depths[y * width + x]) return;
                      const auto blend = [&](auto field) {
                          return mesh.vertices[mesh.indices[first]].*field * weights.x +
                                 mesh.vertices[mesh.indices[first + 1]].*field * weights.y +
                                 mesh.vertices[mesh.indices[first + 2]].*field * weights.z;
                      };
                      const vec4 colour =
                          paint.colour *
                          (paint.texture ? paint.texture->Sample(blend(&Vertex::uv)) : vec4(1));
                      const vec3 position = blend(&Vertex::position);
                      // Mostly transparent texels are cut out, as is whatever lies under the
                      // ground when it shows a shadow. This comes before the depth is written, so
                      // cut-out pixels hide nothing behind them.
                      if (colour.a < 0.5f || (camera.groundShadow && position.y < 0)) return;
                      const vec3 normal = glm::normalize(blend(&Vertex::normal));
                      const vec3 lit = Shade(colour, paint.gloss, normal * lens.toWorld,
                                             shadows.Light(position, normal));
                      depths[y * width + x] = depth;
                      // Colours are capped at 1, and covered pixels are fully opaque at this size.
                      image.At(x, y) = {glm::min(lit, vec3(1)), 1};
                  });
    }
    return image.Shrunk(kSupersampling);
}

}  // namespace builder
