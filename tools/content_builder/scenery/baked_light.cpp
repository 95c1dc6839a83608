/*
 * Works out a vertex's light as a factor for its colour, then fades the result towards the haze,
 * measuring distance as the horizontal radius from the origin.
 */
#include "content_builder/scenery/baked_light.h"

#include "content_builder/formats/image.h"
#include "content_builder/scenery/shape.h"

namespace builder {
namespace {

/// The radius that `reach` spans.
constexpr float kReach = 1400;
/// Floodlights are taken as one lamp above the middle.
constexpr glm::vec3 kFloodlight(0, 900, 0);
constexpr float kHazeStart = 950, kHazeEnd = 2400;
/// The stands, as a wall whose shadow falls on the outfield.
constexpr float kStandRadius = 830, kStandHeight = 170, kShadowSoftness = 45;

float RadiusOf(glm::vec3 position) {
    return std::hypot(position.x, position.z);
}

}  // namespace

BakedLight::BakedLight(Element light)
    : sky(HexColour(light.attribute("sky").value())),
      bounce(HexColour(light.attribute("bounce").value())),
      key(HexColour(light.attribute("key").value())),
      haze(HexColour(light.attribute("haze").value())),
      sun(ToVector(Numbers(light, "sun", {0}))),
      reach(Numbers(light, "reach", {1})) {}

glm::vec3 BakedLight::On(const Vertex& vertex) const {
    const bool sunlit = sun != glm::vec3(0);
    const float radius = RadiusOf(vertex.position);
    const glm::vec3 towards = glm::normalize(sunlit ? sun : kFloodlight - vertex.position);
    float strength =
        std::max(glm::dot(vertex.normal, towards), 0.0f) * Along(reach, radius / kReach);
    // Finds where the ray towards the sun is once it has climbed to the top of the stands. If that
    // point is within radius 785 the vertex keeps its full strength; beyond 875 it keeps 0.4 of
    // it.
    if (sunlit && radius < kStandRadius && vertex.position.y < 1) {
        const float passes = RadiusOf(vertex.position + sun * (kStandHeight / sun.y));
        strength *=
            1 - 0.6f * glm::smoothstep(-kShadowSoftness, kShadowSoftness, passes - kStandRadius);
    }
    // A normal pointing straight up takes all sky, one pointing down all bounce, and a level one
    // half of each.
    return glm::mix(bounce, sky, vertex.normal.y / 2 + 0.5f) + key * strength;
}

glm::vec3 BakedLight::Hazed(glm::vec3 colour, glm::vec3 position) const {
    // Radius 1675 is halfway between the limits, so half of the haze's alpha is mixed in.
    const float depth =
        std::clamp((RadiusOf(position) - kHazeStart) / (kHazeEnd - kHazeStart), 0.0f, 1.0f);
    return glm::mix(colour, glm::vec3(haze), haze.a * depth);
}

}  // namespace builder
