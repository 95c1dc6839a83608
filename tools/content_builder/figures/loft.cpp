/*
 * Builds a skinned mesh by drawing a smooth surface through a row of rings. The Loft constructor
 * reads the recipe's words into fields, and Build then samples a grid without changing them. A
 * place on the surface is an angle, 0 at the front and positive towards +x, and a distance `along`
 * counted in rings, so 1.5 lies halfway between the second and third. BarePoint gives the plain
 * tube, Point adds swelling and bumps, and VertexAt adds the normal, texture position and bone
 * weights. BuildLoft chooses by detail and adds the mirrored twin.
 */
#include "content_builder/figures/loft.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "content_builder/figures/skeleton.h"

namespace builder {
namespace {

using glm::vec3;
using BoneWeights = std::array<float, bone::Count>;

constexpr float kPi = std::numbers::pi_v<float>;

struct Ring {
    vec3 centre;
    vec3 radii;  ///< To the sides, the front and the back.
    BoneWeights weights{};
};

// A soft push on the surface that fades with distance from `centre`: about 37% of it is left at
// one radius and 2% at two.
struct Bump {
    vec3 centre;
    float radius;
    vec3 push;
};

// Sets the plane of the rings. With Y a ring lies flat and its front is +z; with Z its front is
// +y; with Path the rings turn to follow their centres.
enum class Axis { Y, Z, Path };

vec3 ReadPoint(RecipeLine& line) {
    const std::vector<float> numbers = line.Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

int ReadBone(RecipeLine& line) {
    const std::string name = line.Word();
    const std::optional<int> id = FindBone(name);
    // Fail does not return, so the id below is known to hold a value.
    if (!id) line.Fail("there is no bone \"" + name + "\"");
    return *id;
}

/// The four strongest bones.
void SetWeights(Vertex& vertex, const BoneWeights& weights) {
    std::array<int, bone::Count> order;
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that equal weights keep the lower bone id first and the result does not vary.
    // Nothing is lost by taking four: a ring names at most two bones, and a vertex blends two
    // rings. The weights are therefore not scaled up again.
    std::ranges::stable_sort(order, std::greater{}, [&](int id) { return weights[id]; });
    for (int slot = 0; slot < 4; ++slot) {
        vertex.weights[slot] = weights[order[slot]];
        vertex.joints[slot] = vertex.weights[slot] > 0 ? order[slot] : 0;
    }
}

class Loft {
public:
    Loft(const Recipe& shape, const Variables& overrides, Detail detail) : detail(detail) {
        // One line may hold several words with their values, so each line is read until it is used
        // up.
        for (RecipeLine& line : shape.Lines(overrides)) {
            while (!line.AtEnd()) Read(line);
        }
        // RingAt needs a segment to work in, and Build divides by the row count. `fine` rings
        // dropped at Far do not count here.
        if (rings.size() < 2) throw std::runtime_error(shape.name + " needs two rings");
    }

    Mesh Build() const {
        const int columns = detail == Detail::Far    ? farSides
                            : detail == Detail::Near ? nearSides
                                                     : nearSides * 3;
        const int rowsPerRing = detail == Detail::Far ? 1 : detail == Detail::Near ? smooth : 5;
        // Rows belong to the gaps between rings: 4 rings with `smooth` 2 give 6 rows of faces at
        // Near, and 15 at Portrait.
        const int rows = static_cast<int>(rings.size() - 1) * rowsPerRing;
        Mesh mesh;
        for (int row = 0; row <= rows; ++row) {
            // Runs to `columns` inclusive. On a full circle the first and last vertices share a
            // place but need different texture positions, so the seam is doubled.
            for (int column = 0; column <= columns; ++column) {
                const float angle = glm::mix(arc.x, arc.y, static_cast<float>(column) / columns);
                mesh.Add(VertexAt(angle, static_cast<float>(row) / rows));
            }
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // With 10 columns a row has 11 vertices, so row 1, column 3 gives a = 14 and d =
                // 25, the vertex one row further along.
                const uint32_t a = row * (columns + 1) + column;
                const uint32_t d = a + columns + 1;
                AddFace(mesh, a, a + 1, d + 1);
                AddFace(mesh, a, d + 1, d);
            }
        }
        return mesh;
    }

private:
    void Read(RecipeLine& line) {
        const std::string word = line.Word();
        if (word == "ring" || word == "fine") {
            // Read even when it is then dropped: its words must be consumed, and a later ring
            // without bones takes over the ones named here.
            const Ring ring = ReadRing(line);
            if (word == "ring" || detail != Detail::Far) rings.push_back(ring);
        } else if (word == "bump") {
            // The order matters, as each call takes the next words from the line. Braces evaluate
            // their items from left to right, which the arguments of a plain call do not promise.
            bumps.push_back({ReadPoint(line), line.Number(), ReadPoint(line)});
        } else if (word == "axis") {
            const std::string name = line.Word();
            axis = name == "z" ? Axis::Z : name == "path" ? Axis::Path : Axis::Y;
        } else if (word == "sides") {
            nearSides = static_cast<int>(line.Number());
            farSides = static_cast<int>(line.Number());
        } else if (word == "smooth") {
            smooth = static_cast<int>(line.Number());
        } else if (word == "uv") {
            uvFrom = {line.Number(), line.Number()};
            // With a single pair both corners coincide, so the whole surface takes its colour from
            // one point of the texture.
            uvTo = line.AtNumber() ? glm::vec2{line.Number(), line.Number()} : uvFrom;
        } else if (word == "arc") {
            // Given in degrees from the front: -90 to 90 covers the front half only.
            arc = glm::radians(glm::vec2{line.Number(), line.Number()});
        } else if (word == "hem") {
            hem = line.Numbers();
        } else if (word == "ruffle") {
            ruffle = {line.Number(), line.Number()};
        } else if (word == "square") {
            squareness = line.Number();
        } else if (word == "swell") {
            swell = line.Number();
        } else if (word == "warp") {
            warp = line.Number();
        } else {
            line.Fail("unknown word \"" + word + "\"");
        }
    }

    /// A ring that names no bone keeps the bones of the one before it.
    Ring ReadRing(RecipeLine& line) {
        Ring ring{ReadPoint(line)};
        const std::vector<float> radii = line.Numbers();
        if (radii.empty()) line.Fail("a ring needs a radius");
        // Missing radii repeat the last one given: "1 2" means 1 to the sides and 2 both to the
        // front and to the back.
        for (size_t i = 0; i < 3; ++i) ring.radii[i] = radii[std::min(i, radii.size() - 1)];
        if (!line.AtEnd()) {
            weights = {};
            const int first = ReadBone(line);
            const float share = line.AtEnd() ? 0 : line.Number();
            // The share belongs to the second bone: 0.3 leaves 0.7 for the first, and no second
            // name is read when the share is 0.
            weights[first] = 1 - share;
            if (share > 0) weights[ReadBone(line)] = share;
        }
        ring.weights = weights;
        return ring;
    }

    /// `along` counts rings from 0.
    Ring RingAt(float along) const {
        const int last = static_cast<int>(rings.size()) - 1;
        // Clamped to the last segment, so the final ring is reached as the end of a segment: with
        // 4 rings, along = 3 gives index 2 and t = 1. A value just below 0 extends the first
        // segment backwards.
        const int index = std::clamp(static_cast<int>(along), 0, last - 1);
        const float t = along - static_cast<float>(index);
        // A cubic Hermite curve through the rings, with `in` and `out` as the slopes at its two
        // ends. The first and last rings lack a neighbour and use the straight step instead.
        const auto spline = [&](vec3 Ring::* field) {
            const vec3 b = rings[index].*field;
            const vec3 c = rings[index + 1].*field;
            const vec3 in = index > 0 ? Tangent(rings[index - 1].*field, b, c) : c - b;
            const vec3 out = index + 1 < last ? Tangent(b, c, rings[index + 2].*field) : c - b;
            return b + (c - b) * t * t * (3 - 2 * t) + t * (1 - t) * (in * (1 - t) - out * t);
        };
        Ring ring{spline(&Ring::centre), spline(&Ring::radii)};
        // Mixed linearly, so weights that add up to 1 in both rings still do in between.
        for (int id = 0; id < bone::Count; ++id) {
            ring.weights[id] = glm::mix(rings[index].weights[id], rings[index + 1].weights[id], t);
        }
        return ring;
    }

    /// Limited, so that unevenly spaced rings never make the surface double back.
    static vec3 Tangent(vec3 before, vec3 at, vec3 after) {
        // Taken per component from the shorter neighbouring step. For 0, 1, 11 the plain slope
        // would be 5.5, but the limit is 2.5 times 1, so 2.5 is used. Where two neighbours are
        // equal the slope is 0.
        const vec3 limit = 2.5f * glm::min(glm::abs(at - before), glm::abs(after - at));
        return glm::clamp((after - before) * 0.5f, -limit, limit);
    }

    float LastRing() const { return static_cast<float>(rings.size() - 1); }

    /// Where along the rings, which must rise, the surface starts at that angle.
    float StartAt(float angle) const {
        // Without at least two heights there is nothing to blend, and the surface starts at the
        // first ring.
        if (hem.size() < 2) return 0;
        // The heights run from the front to the back and serve both sides alike. With three of
        // them, 90 degrees to either side gives place 1, the middle height.
        const float place = std::abs(std::remainder(angle, 2 * kPi)) / kPi * (hem.size() - 1);
        // At the very back `place` equals the last index, so it is held one lower to keep
        // hem[index + 1] in range.
        const size_t index = std::min(static_cast<size_t>(place), hem.size() - 2);
        const float height =
            glm::mix(hem[index], hem[index + 1], glm::smoothstep(0.0f, 1.0f, place - index));
        float low = 0;
        float high = LastRing();
        // Halves the range 20 times, to about a millionth of its length. A height below the first
        // ring leaves 0.
        for (int pass = 0; pass < 20; ++pass) {
            const float middle = (low + high) / 2;
            (RingAt(middle).centre.y < height ? low : high) = middle;
        }
        return low;
    }

    vec3 Direction(float along) const {
        if (axis == Axis::Path) {
            return glm::normalize(RingAt(std::min(along + 0.2f, LastRing())).centre -
                                  RingAt(std::max(along - 0.2f, 0.0f)).centre);
        }
        const vec3 line = axis == Axis::Y ? vec3(0, 1, 0) : vec3(0, 0, 1);
        // Rings may be listed in either direction, and the sign follows them. The first and last
        // centres must differ along the axis, or the result is zero and no normal can be formed
        // from it.
        return line * glm::sign(glm::dot(rings.back().centre - rings.front().centre, line));
    }

    /// The ring's side and front directions.
    std::pair<vec3, vec3> Section(float along) const {
        if (axis == Axis::Y) return {{1, 0, 0}, {0, 0, 1}};
        if (axis == Axis::Z) return {{1, 0, 0}, {0, 1, 0}};
        // The reference is tilted so that a path straight up still gives a usable cross product;
        // only a path along the tilted line itself would not.
        const vec3 across = glm::normalize(glm::cross(vec3(0.2f, 1, 0.1f), Direction(along)));
        return {across, glm::cross(Direction(along), across)};
    }

    vec3 BarePoint(float angle, float along) const {
        const Ring ring = RingAt(along);
        const float sine = std::sin(angle);
        const float cosine = std::cos(angle);
        // Rounds the section as a superellipse. At 2 this is 1 and the ring is an ellipse; at 4
        // the diagonals reach about 1.19 times as far, towards a square.
        const float fullness =
            std::pow(std::pow(std::abs(sine), squareness) + std::pow(std::abs(cosine), squareness),
                     -1 / squareness);
        const auto [across, front] = Section(along);
        return ring.centre +
               fullness * (across * sine * ring.radii.x +
                           front * cosine * (cosine > 0 ? ring.radii.y : ring.radii.z));
    }

    /// The outward normal of a surface given as a function of angle and place along the rings.
    template <class Surface>
    vec3 NormalOf(const Surface& surface, float angle, float along) const {
        constexpr float kStep = 0.06f;
        // At a closed ring the step around has no length and the cross product would vanish. The
        // normal points out of the end instead: backwards in the first segment, forwards after it.
        if (RingAt(along).radii.x < 1e-3f) return Direction(along) * (along < 1 ? -1.0f : 1.0f);
        const vec3 round = surface(angle + kStep, along) - surface(angle - kStep, along);
        const vec3 onward = surface(angle, std::min(along + kStep, LastRing())) -
                            surface(angle, std::max(along - kStep, 0.0f));
        const auto [across, front] = Section(along);
        // Section and Direction may form a left-handed or a right-handed set, depending on the
        // axis and the order of the rings. Multiplying by this sign keeps the normal pointing
        // outwards.
        const float handedness = glm::dot(glm::cross(across, Direction(along)), front);
        return glm::normalize(glm::cross(round, onward) * handedness);
    }

    vec3 Point(float angle, float along) const {
        const vec3 bare = BarePoint(angle, along);
        vec3 point = bare;
        if (swell != 0) {
            const vec3 wave = glm::sin(bare * ruffle.y + vec3(1.6f, 0, 1));
            // The push follows the normal of the bare surface. Asking Point for it here would call
            // this function again without end. A ruffle has no effect while `swell` is 0.
            const auto surface = [this](float a, float b) { return BarePoint(a, b); };
            point +=
                NormalOf(surface, angle, along) * (swell + ruffle.x * wave.x * wave.y * wave.z);
        }
        for (const Bump& bump : bumps) {
            // A bump off the centre line has a twin on the other side.
            const vec3 side(bare.x < 0 && bump.centre.x > 0 ? -1 : 1, 1, 1);
            // Measured from the bare point, so bumps do not shift one another and their order does
            // not matter.
            const float distance = glm::distance(bare, bump.centre * side) / bump.radius;
            point += bump.push * side * std::exp(-distance * distance);
        }
        return point;
    }

    Vertex VertexAt(float angle, float share) const {
        // The rows are spread between the hem at this angle and the last ring, so columns that
        // start higher have shorter faces.
        const float along = glm::mix(StartAt(angle), LastRing(), share);
        const Ring ring = RingAt(along);
        Vertex vertex;
        vertex.position = Point(angle, along);
        // Taken from the finished surface, so that bumps and ruffles show in the shading too.
        vertex.normal = NormalOf([this](float a, float b) { return Point(a, b); }, angle, along);
        if (!hem.empty() && share == 0) {
            // The edge of hair or a hat turns in to meet the head.
            vertex.position = BarePoint(angle, along - 0.05f);
            vertex.normal = glm::normalize(vertex.normal - vec3(0, 0.6f, 0));
        }
        const vec3 span =
            Direction(0) * glm::dot(rings.back().centre - rings[0].centre, Direction(0));
        // Follows the distance along the axis, not the ring number, so the texture is not
        // stretched between unevenly spaced rings: centres at 0, 1 and 4 get 0, 0.25 and 1.
        const float v = axis == Axis::Path || !hem.empty()
                            ? share
                            : glm::dot(ring.centre - rings[0].centre, span) / glm::dot(span, span);
        // Seen from the front, the figure's right is on the left.
        const float u = (arc.y - angle - warp * std::sin(angle)) / (arc.y - arc.x);
        vertex.uv = glm::mix(uvFrom, uvTo, glm::vec2(u, v));
        SetWeights(vertex, ring.weights);
        return vertex;
    }

    /// Faces the way of its normals; nothing where a ring has closed to a point.
    void AddFace(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) const {
        const std::vector<Vertex>& all = mesh.vertices;
        const vec3 face =
            glm::cross(all[b].position - all[a].position, all[c].position - all[a].position);
        // The length is twice the triangle's area. Beside a closed ring one triangle of each quad
        // collapses and is left out.
        if (glm::length(face) < 1e-6f) return;
        const auto [across, front] = Section(0);
        // The same sign as in NormalOf, taken once at the first ring because it holds for the
        // whole surface.
        if (glm::dot(glm::cross(across, Direction(0)), front) < 0) std::swap(b, c);
        mesh.AddTriangle(a, b, c);
    }

    Detail detail;
    std::vector<Ring> rings;
    std::vector<Bump> bumps;
    std::vector<float> hem;
    // The bones last named, kept while reading for rings that name none. All zero until the first
    // name.
    BoneWeights weights{};
    Axis axis = Axis::Y;
    int nearSides = 10;
    int farSides = 5;
    int smooth = 1;
    float squareness = 2;
    float swell = 0;
    // Positive values give the front a larger part of the texture and the back a smaller one.
    float warp = 0;
    glm::vec2 ruffle{0};  ///< Height and frequency.
    glm::vec2 arc{-kPi, kPi};
    glm::vec2 uvFrom{0};
    glm::vec2 uvTo{1};
};

}  // namespace

Mesh BuildLoft(const Recipe& shape, const Variables& overrides, Detail detail) {
    // The flag `near` leaves a shape out at Far, and `far` leaves it out at Near and Portrait.
    if (shape.flags.contains(detail == Detail::Far ? "near" : "far")) return {};
    Mesh mesh = Loft(shape, overrides, detail).Build();
    if (shape.flags.contains("both")) {
        Mesh twin = mesh;
        // Mirroring moves only the surface, so the joints must change sides too, or a right glove
        // would follow the left hand. Unused slots hold Root, which is its own opposite.
        for (Vertex& vertex : twin.vertices) {
            for (int slot = 0; slot < 4; ++slot)
                vertex.joints[slot] = OppositeBone(vertex.joints[slot]);
        }
        mesh.Append(twin, glm::scale(glm::mat4(1), vec3(-1, 1, 1)));
    }
    return mesh;
}

}  // namespace builder
