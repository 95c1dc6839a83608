#pragma once

#include "content_builder/figures/recipe_book.h"
#include "content_builder/formats/mesh.h"

namespace builder {

enum class Detail {
    Portrait,  ///< Only for pictures made at build time.
    Near,
    Far,
};

/// The skinned surface of a `shape` recipe: a skin stretched over a row of rings. It is empty
/// when the shape is left out at that detail. docs/figures.md describes the words.
Mesh BuildLoft(const Recipe& shape, const Variables& overrides, Detail detail);

}  // namespace builder
