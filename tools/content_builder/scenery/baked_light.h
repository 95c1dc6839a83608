#pragma once

#include "content_builder/formats/mesh.h"
#include "content_builder/formats/recipe.h"

namespace builder {

/// The light of a ground at one time of day, worked into its vertex colours so that drawing it
/// costs nothing.
class BakedLight {
public:
    /// From a <Light> element.
    explicit BakedLight(Element light);

    /// What a vertex's colour is multiplied by.
    glm::vec3 On(const Vertex& vertex) const;
    /// The colour once the air between it and the middle of the ground has paled it.
    glm::vec3 Hazed(glm::vec3 colour, glm::vec3 position) const;

private:
    glm::vec3 sky, bounce, key;
    glm::vec4 haze;
    /// Towards the sun; zero under floodlights.
    glm::vec3 sun;
    /// The key light's strength at even steps from the middle of the ground outwards.
    std::vector<float> reach;
};

}  // namespace builder
