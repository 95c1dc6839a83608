#pragma once

#include <map>

#include "engine/scene/behaviour.h"
#include "game/batting/outcome/special_shot_set.h"

namespace engine {
class Animator;
}

namespace game {

/// Samples each special shot at its hit frame, and marks where its bat then is.
class AnimationHitPointFinder : public Behaviour {
public:
    /// "#102" of "#102_LongLoftSlide".
    static std::string KeyOf(std::string_view animation) {
        return std::string(animation.substr(0, animation.find('_')));
    }

    /// Throws when two share a key, or one has no hit frame.
    void FindHitPoints(const std::vector<DropShotsProperty>& shots);
    /// Unset for an unknown key.
    Ref<Node> GrabPoint(const std::string& key) const;

private:
    Ref<Animator> batterAnimator;
    Ref<Node> HitPoint, ParentHitPoints;
    std::map<std::string, Ref<Node>> BoneTransforms;

    REFLECT(AnimationHitPointFinder, batterAnimator, HitPoint, ParentHitPoints);
};

}  // namespace game
