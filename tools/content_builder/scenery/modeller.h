#pragma once

#include "content_builder/formats/model.h"
#include "content_builder/formats/recipe.h"

namespace builder {

/// Builds a <Model> recipe (docs/content.md), which may use the <Part> children of `parts`.
/// With a <Light> element the light is baked into the vertex colours.
Model MakeScenery(Element recipe, Element parts, Element light = {});

}  // namespace builder
