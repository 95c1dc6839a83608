#pragma once

#include "content_builder/clips/baked_clip.h"
#include "content_builder/formats/model.h"

namespace builder {

/// The clip for the nodes of SkeletonModel, without the frames that blending gives anyway.
Model::Animation ToAnimation(const BakedClip& clip);

/// The timing tables that the game reads. Each lists those of the clips that have a mark.
std::string BattingTable(const std::vector<BakedClip>& clips);
/// `root` is "keeper_animations" or "fielder_animations".
std::string CatchTable(const char* root, const std::vector<BakedClip>& clips);

/// A prefab with a node for each marked clip, named after it, where the ball is at its mark.
std::string MarkPrefab(const char* name, const std::vector<BakedClip>& clips);

}  // namespace builder
