#pragma once

#include "content_builder/figures/recipe_book.h"
#include "content_builder/formats/model.h"

namespace builder {

/// The bones at rest, and nothing else; a bone's id is its node's index.
Model SkeletonModel();

/// A `figure`: skeleton, sockets, and each part at two levels of detail.
Model FigureModel(const Recipe& figure, const RecipeBook& book);

/// A `prop`: a node for each part, around the bone that the prop is "on".
Model PropModel(const Recipe& prop, const RecipeBook& book);

}  // namespace builder
