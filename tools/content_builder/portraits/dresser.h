#pragma once

#include "content_builder/figures/cast.h"
#include "content_builder/figures/figure_parts.h"
#include "content_builder/portraits/studio.h"

namespace builder {

/// Gets figures ready for the studio, with the materials and textures that are already built.
class Dresser {
public:
    Dresser(const Path& content, Path built);

    const RecipeBook& Shapes() const { return shapes; }

    /// A figure or prop as its recipe has it, at rest.
    std::vector<PaintedMesh> Plain(std::string_view model, Detail detail);
    /// Bareheaded, with the look's own head, hair, skin and jersey, and a bat or a ball.
    std::vector<PaintedMesh> AsCard(const Look& look, Detail detail);

private:
    Paint PaintOf(const std::string& material);
    std::shared_ptr<const Image> Texture(const std::string& path);

    Path built;
    RecipeBook shapes;
    std::map<std::string, std::shared_ptr<const Image>> textures;
};

std::vector<PaintedMesh> Posed(std::vector<PaintedMesh> meshes, const Pose& pose);

}  // namespace builder
