#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/assets/model_file.h"

namespace engine {

/// A clip of a model file as bone tracks, with the loop flag, root motion and events of its extras.
/// Throws when those are malformed.
AnimationClip ClipFromModel(const ModelFile& file, const ModelFile::Clip& source);

}  // namespace engine
