#pragma once

#include "content_builder/formats/mesh.h"
#include "content_builder/formats/recipe.h"

namespace builder {

/// An element of a scenery recipe. An attribute that it lacks is taken from the elements around it.
class Shape {
public:
    Shape(Element element, const Shape* outer) : element(element), outer(outer) {}

    /// The nearest element that has the attribute; empty if none has.
    Element Owner(const char* name) const;
    bool Has(const char* name) const { return Owner(name); }
    std::string Text(const char* name) const { return Owner(name).attribute(name).value(); }
    float Number(const char* name, float fallback = 0) const;
    std::vector<float> List(const char* name, std::vector<float> fallback = {}) const;
    /// `at`, `turn` and `scale`, which are the element's own and never inherited.
    glm::mat4 Placement() const;

    const Element element;

private:
    const Shape* outer;
};

/// One number stands for all three.
glm::vec3 ToVector(const std::vector<float>& numbers);

/// The meshes of the shapes, in their own space. Vertex colours hold only light and shade.
Mesh MakeLathe(const Shape& shape);
/// The walls that close both ends of a part-turn of a lathe, from its profile down to the ground.
Mesh MakeLatheEnds(const Shape& shape);
Mesh MakeBox(const Shape& shape);
Mesh MakePanel(const Shape& shape);
Mesh MakeBeam(const Shape& shape);
Mesh MakeLawn(const Shape& shape);

}  // namespace builder
