/*
 * Turns the attributes of scenery elements into meshes. Shape resolves each attribute outwards
 * through the enclosing elements, and the Make functions read their measures through it. They
 * build four-cornered faces and hand them to AddFace, which derives the normal and the triangles
 * from the order of the corners. That order therefore decides which way a surface looks, and the
 * makers keep to the one given for Corners.
 */
#include "content_builder/scenery/shape.h"

namespace builder {
namespace {

using glm::vec2;
using glm::vec3;

/// Bottom left, top left, top right and bottom right, as seen from the front.
template <class T>
using Corners = std::array<T, 4>;

// Texture coordinates grow downwards here, so the top corners normally get the smaller v.
Corners<vec2> Area(float left, float top, float right, float bottom) {
    return {vec2(left, bottom), {left, top}, {right, top}, {right, bottom}};
}

void AddFace(Mesh& mesh, const Corners<vec3>& points, const Corners<vec2>& uvs = {},
             const Corners<float>& shades = {1, 1, 1, 1}) {
    // The cross product of the diagonals still gives a normal when one edge has shrunk to a point.
    // Only a face without area has none, and it is dropped.
    const vec3 normal = glm::cross(points[2] - points[0], points[3] - points[1]);
    if (glm::length(normal) < 1e-6f) return;
    const uint32_t first = mesh.vertices.size();
    for (int corner = 0; corner < 4; ++corner) {
        mesh.Add({points[corner], glm::normalize(normal), uvs[corner],
                  glm::vec4(vec3(shades[corner]), 1)});
    }
    // If an edge has shrunk to a point, the triangle on it is left out. Where a lathe closes at
    // radius 0 at the top, points 1 and 2 coincide and the second triangle alone remains.
    if (points[0] != points[1] && points[1] != points[2])
        mesh.AddTriangle(first, first + 1, first + 2);
    if (points[2] != points[3] && points[3] != points[0])
        mesh.AddTriangle(first, first + 2, first + 3);
}

/// Degrees run from +z towards +x: to the right, as seen from the middle.
vec3 Polar(float degrees, vec2 radiusAndHeight) {
    const float angle = glm::radians(degrees);
    return {radiusAndHeight.x * std::sin(angle), radiusAndHeight.y,
            radiusAndHeight.x * std::cos(angle)};
}

std::vector<vec2> ProfileOf(const Shape& shape) {
    const std::vector numbers = shape.List("profile");
    // At least two points are needed for a leg: "0 10 5 0" runs from radius 0 at height 10 to
    // radius 5 at height 0.
    if (numbers.size() < 4 || numbers.size() % 2)
        throw std::runtime_error("a profile is pairs of radius and height");
    std::vector<vec2> profile;
    for (size_t at = 0; at < numbers.size(); at += 2)
        profile.emplace_back(numbers[at], numbers[at + 1]);
    return profile;
}

/// Gives vertices that lie at one place the mean of their normals.
void Smooth(Mesh& mesh) {
    // Sums are taken from this copy, as normals already smoothed would otherwise leak into those
    // of later vertices.
    const std::vector<Vertex> flat = mesh.vertices;
    for (Vertex& vertex : mesh.vertices) {
        vec3 sum(0);
        // Compares each vertex with all the others, so the time grows with the square of the
        // mesh's size.
        for (const Vertex& other : flat) {
            if (glm::distance(other.position, vertex.position) < 1e-3f) sum += other.normal;
        }
        vertex.normal = glm::normalize(sum);
    }
}

}  // namespace

Element Shape::Owner(const char* name) const {
    // An attribute that is present but empty also ends the search, which lets an inner element
    // blank out an outer one.
    if (element.attribute(name)) return element;
    return outer ? outer->Owner(name) : Element();
}

float Shape::Number(const char* name, float fallback) const {
    return List(name, {fallback})[0];
}

std::vector<float> Shape::List(const char* name, std::vector<float> fallback) const {
    return Numbers(Owner(name), name, std::move(fallback));
}

// A point is scaled first, then turned about z, x and y, and moved last. The attributes are read
// from the element itself because the modeller already multiplies in the placements of the
// enclosing elements; inheriting them would apply them twice.
glm::mat4 Shape::Placement() const {
    const vec3 turn = glm::radians(ToVector(Numbers(element, "turn", {0})));
    glm::mat4 placement = glm::translate(glm::mat4(1), ToVector(Numbers(element, "at", {0})));
    placement = glm::rotate(placement, turn.y, {0, 1, 0});
    placement = glm::rotate(placement, turn.x, {1, 0, 0});
    placement = glm::rotate(placement, turn.z, {0, 0, 1});
    return glm::scale(placement, ToVector(Numbers(element, "scale", {1})));
}

vec3 ToVector(const std::vector<float>& numbers) {
    if (numbers.size() == 1) return vec3(numbers[0]);
    if (numbers.size() != 3) throw std::runtime_error("a vector is one number or three");
    return {numbers[0], numbers[1], numbers[2]};
}

Mesh MakeLathe(const Shape& shape) {
    const std::vector profile = ProfileOf(shape);
    // `sides` means a full turn and overrides `from`, `to` and `step`.
    const bool whole = shape.Has("sides");
    const float from = whole ? 0 : shape.Number("from"), to = whole ? 360 : shape.Number("to", 360);
    // Rounds to whole sides, at least one, and then spreads them evenly: 0 to 100 at the step 7.5
    // is 13.3, so 13 sides of about 7.7 degrees.
    const int sides = whole ? shape.Number("sides")
                            : std::max(1.0f, std::round((to - from) / shape.Number("step", 7.5f)));
    const float repeats = shape.Number("repeats", 1);
    const std::vector vs = shape.List("v", {1, 0}), shades = shape.List("shade", {1}),
                      lifts = shape.List("lift", {0});

    Mesh mesh;
    for (int side = 0; side < sides; ++side) {
        for (size_t leg = 0; leg + 1 < profile.size(); ++leg) {
            Corners<vec3> points;
            Corners<vec2> uvs;
            Corners<float> light;
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 and 1 lie on the left edge, 2 and 3 on the right, while corners 1 and
                // 2 take the later profile point. A profile that climbs thus faces the middle, one
                // that descends faces away from it, and one that runs level outwards faces up.
                const int edge = side + corner / 2;
                const size_t point = leg + (corner == 1 || corner == 2);
                const float degrees = glm::mix(from, to, float(edge) / sides);
                // Counts points, not length, so texture, shade and lift advance equally over short
                // and long legs.
                const float share = float(point) / (profile.size() - 1);
                // Only odd edges are lifted, which makes a zigzag round the turn. A full turn
                // meets itself if the number of sides is even.
                points[corner] =
                    Polar(degrees, profile[point] + vec2(0, edge % 2 * Along(lifts, share)));
                uvs[corner] = {degrees / 360 * repeats, Along(vs, share)};
                light[corner] = Along(shades, share);
            }
            AddFace(mesh, points, uvs, light);
        }
    }
    if (shape.Has("smooth")) Smooth(mesh);
    return mesh;
}

Mesh MakeLatheEnds(const Shape& shape) {
    const std::vector profile = ProfileOf(shape);
    Mesh mesh;
    for (size_t leg = 0; leg + 1 < profile.size(); ++leg) {
        for (const bool last : {false, true}) {
            const float degrees = shape.Number(last ? "to" : "from");
            // The two ends swap left and right, so that the walls look away from the body between
            // them when the profile runs outwards. Upright legs give a wall without area, which
            // AddFace drops.
            const vec2 left = profile[leg + !last], right = profile[leg + last];
            AddFace(mesh, {Polar(degrees, {left.x, 0}), Polar(degrees, left), Polar(degrees, right),
                           Polar(degrees, {right.x, 0})});
        }
    }
    return mesh;
}

Mesh MakeBox(const Shape& shape) {
    const vec3 size = ToVector(shape.List("size"));
    const std::vector taper = shape.List("taper", {1}), tile = shape.List("tile", {1}),
                      shades = shape.List("shade", {1});
    // The index wraps, so side 3 ends at corner 0. The base lies at height 0, centred on x and z,
    // and the taper shrinks only the top. A taper of 0 draws it to a point, leaving triangles at
    // the sides and no top face.
    const auto corner = [&](int index, bool top) {
        constexpr Corners<vec2> kSigns = {vec2(-1, -1), {1, -1}, {1, 1}, {-1, 1}};
        const vec2 reach =
            kSigns[index % 4] / 2.0f * (top ? vec2(taper.front(), taper.back()) : vec2(1));
        return vec3(reach.x, top, reach.y) * size;
    };
    const float foot = shades.front(), head = shades.back();
    Mesh mesh;
    for (int side = 0; side < 4; ++side) {
        // Even sides run along x, odd ones along z. A side 100 wide with tiles of 50 shows the
        // texture twice.
        const float width = side % 2 ? size.z : size.x;
        AddFace(mesh,
                {corner(side, false), corner(side, true), corner(side + 1, true),
                 corner(side + 1, false)},
                Area(0, 0, width / tile.front(), size.y / tile.back()), {foot, head, head, foot});
    }
    AddFace(mesh, {corner(0, true), corner(3, true), corner(2, true), corner(1, true)});
    // A box standing at height 0 in its parent's space gets no underside. Only its own `at`
    // counts, not the height of a group around it.
    if (shape.Placement()[3].y > 0) {
        AddFace(mesh, {corner(0, false), corner(1, false), corner(2, false), corner(3, false)});
    }
    return mesh;
}

Mesh MakePanel(const Shape& shape) {
    const std::vector size = shape.List("size"), uv = shape.List("uv", {0, 0, 1, 1});
    const float x = size.at(0) / 2, y = size.at(1) / 2;
    Mesh mesh;
    // Faces -z, which is towards the middle for copies set out by <Around>.
    AddFace(mesh, {vec3(-x, -y, 0), {-x, y, 0}, {x, y, 0}, {x, -y, 0}},
            Area(uv.at(0), uv.at(1), uv.at(2), uv.at(3)));
    return mesh;
}

Mesh MakeBeam(const Shape& shape) {
    constexpr int kSides = 3;
    const std::vector path = shape.List("path"), widths = shape.List("width", {1});
    // The path is a flat list of x, y and z, so nine numbers are three points and two legs.
    const size_t legs = path.size() / 3 - 1;
    Mesh mesh;
    for (size_t leg = 0; leg < legs; ++leg) {
        const float* ends = &path[3 * leg];
        const vec3 start(ends[0], ends[1], ends[2]), end(ends[3], ends[4], ends[5]);
        const vec3 along = glm::normalize(end - start);
        // Any direction square to the leg will do. The x axis is swapped for z when the leg nearly
        // follows x, as the cross product would then shrink towards zero.
        const vec3 across = glm::normalize(
            glm::cross(along, std::abs(along.x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 0, 1)));
        // The three corners lie 0.6 of the width from the line, which makes each side about 1.04
        // widths long. The angle is negative so that the faces look outwards.
        const auto offset = [&](int side, size_t point) {
            const float angle = glm::radians(360.0f) * side / kSides;
            return glm::angleAxis(-angle, along) * across * Along(widths, float(point) / legs) *
                   0.6f;
        };
        for (int side = 0; side < kSides; ++side) {
            AddFace(mesh, {start + offset(side, leg), end + offset(side, leg + 1),
                           end + offset(side + 1, leg + 1), start + offset(side + 1, leg)});
        }
    }
    return mesh;
}

Mesh MakeLawn(const Shape& shape) {
    constexpr int kRingSides = 48;
    const float radius = shape.Number("radius"), band = shape.Number("band"),
                tile = shape.Number("tile");
    const float contrast = shape.Number("contrast");
    const std::string mowing = shape.Text("mowing");
    // Rounded up so that the bands reach the full radius: 800 in bands of 60 needs 14.
    const int bands = std::ceil(radius / band);

    Mesh mesh;
    const auto addPatch = [&](const Corners<vec3>& points, float darkness) {
        Corners<vec2> uvs;
        std::ranges::transform(points, uvs.begin(),
                               [&](vec3 point) { return vec2(point.x, point.z) / tile; });
        const float shade = 1 - contrast * darkness;
        AddFace(mesh, points, uvs, {shade, shade, shade, shade});
    };
    if (mowing == "rings") {
        for (int ring = 0; ring < bands; ++ring) {
            for (int side = 0; side < kRingSides; ++side) {
                const auto point = [&](int out, int round) {
                    return Polar(360.0f * (side + round) / kRingSides, {band * (ring + out), 0});
                };
                // In the innermost ring the two inner points meet at the middle, so each patch
                // there is a single triangle.
                addPatch({point(0, 0), point(1, 0), point(1, 1), point(0, 1)}, ring & 1);
            }
        }
        return mesh;
    }
    for (int row = -bands; row < bands; ++row) {
        for (int column = -bands; column <= bands; ++column) {
            // A square's corner is 0.71 bands from its centre, so this drops only squares wholly
            // outside the radius. The rim stays stepped rather than round.
            if (glm::length(vec2(column, row + 0.5f)) * band > radius + band * 0.71f) continue;
            const auto point = [&](int x, int z) {
                return vec3(column + x - 0.5f, 0, row + z) * band;
            };
            // Checks have three tones: 0 where row and column are even, 0.5 where one is odd, 1
            // where both are. Any other mowing but rings gives stripes along z.
            addPatch({point(0, 0), point(0, 1), point(1, 1), point(1, 0)},
                     mowing == "checks" ? ((row & 1) + (column & 1)) / 2.0f : column & 1);
        }
    }
    return mesh;
}

}  // namespace builder
