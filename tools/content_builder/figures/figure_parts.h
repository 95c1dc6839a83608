#pragma once

#include "content_builder/figures/loft.h"
#include "content_builder/figures/skeleton.h"
#include "content_builder/frame/files.h"

namespace builder {

/// One material's worth of a model. Parts of one name are the material slots of one renderer.
struct FigurePart {
    std::string name;
    std::string material;
    Mesh mesh;
    /// The bone or socket that carries it as a rigid piece; empty for a skinned part.
    std::string mount;
    /// Has no levels of detail, so that the game can hide it through one renderer.
    bool whole = false;
};

/// Reads every file of the folder that has the extension, in the order of their names.
RecipeBook ReadRecipeBook(const Path& folder, std::string_view extension);

/// The parts of a `figure` or `prop` recipe, in the space in which their shapes are written.
std::vector<FigurePart> BuildParts(const Recipe& model, const RecipeBook& book, Detail detail);

/// The mesh, bound at rest, as it lies in that pose.
Mesh Skinned(Mesh mesh, const Pose& pose);

}  // namespace builder
