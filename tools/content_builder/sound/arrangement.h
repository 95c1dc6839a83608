#pragma once

#include "content_builder/formats/recipe.h"
#include "content_builder/sound/track.h"

namespace builder {

/// The finished track of a <Sound> recipe, which may play the <Patch> children of `patches`.
/// docs/sounds.md describes the recipes.
Track RenderSound(Element sound, Element patches);

}  // namespace builder
