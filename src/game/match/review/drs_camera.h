#pragma once

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The camera that closes in on those who ask for a review.
class DRSCamera : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    void Reset() { animator->Play(idleAnimationStr); }
    /// `focused` runs once it has closed in.
    void Focus(std::function<void()> focused = {});

private:
    Ref<Camera> camera;
    Ref<Animator> animator;
    std::string idleAnimationStr, focusAnimationStr;

    REFLECT(DRSCamera, camera, animator, idleAnimationStr, focusAnimationStr);
};

}  // namespace game
