/*
 * Builds one marker node per special shot by posing the batsman at the shot's hit frame, for
 * lookup by key afterwards.
 */
#include "game/batting/batsman/animation_hit_point_finder.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER(AnimationHitPointFinder);

void AnimationHitPointFinder::FindHitPoints(const std::vector<DropShotsProperty>& shots) {
    // The map is emptied first, so keys from an earlier call do not count as duplicates below.
    for (const auto& [key, marker] : std::exchange(BoneTransforms, {})) Destroy(marker);
    for (const DropShotsProperty& shot : shots) {
        const std::string& animation = shot.Shotname;
        const std::string key = KeyOf(animation);
        const std::optional<float> hitFrame =
            batterAnimator->EventTime(animation, "AnimationClipFrame");
        if (!hitFrame || BoneTransforms.contains(key))
            throw std::runtime_error("no hit point of its own for " + animation);
        // The pose must be set before `HitPoint` is read, since that node is read as the clip
        // places it.
        batterAnimator->Sample(animation, *hitFrame);
        const Ref<Node> marker = Node::Create(key, ParentHitPoints);
        marker->SetPosition(HitPoint->Position());
        BoneTransforms[key] = marker;
    }
}

Ref<Node> AnimationHitPointFinder::GrabPoint(const std::string& key) const {
    const auto found = BoneTransforms.find(key);
    return found == BoneTransforms.end() ? nullptr : found->second;
}

}  // namespace game
