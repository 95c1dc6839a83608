/*
 * Eases the node and its `Camera` from the shot last shown to that of the live virtual camera. A
 * change of live camera starts a blend, whose end is read anew on each `Advance` and so may move.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"

namespace engine {

REGISTER(CameraBrain);

void CameraBrain::OnEnable() {
    // It comes back with a cut: what it showed before is stale.
    shown = nullptr;
    // Gives the next blend a length of 0.
    hasShot = false;
    World::Get<CameraSystem>().Enlist(*this);
}

Ref<VirtualCamera> CameraBrain::Live() const {
    return World::Get<CameraSystem>().Live();
}

void CameraBrain::Advance(float seconds) {
    const Ref<VirtualCamera> live = Live();
    if (!live) return;
    if (live != shown) {
        shown = live;
        // `shot` may itself be midway through a blend, so an interrupted one goes on without a
        // jump.
        blendStart = shot;
        blendElapsed = 0;
        blendLength = !hasShot ? 0 : live->blendSeconds < 0 ? blendSeconds : live->blendSeconds;
    }
    blendElapsed += seconds;
    shot = live->CurrentShot();
    hasShot = true;
    if (IsBlending()) {
        // A length of 0 never gets here to be divided by.
        const float t = math::SmoothStep(0, 1, blendElapsed / blendLength);
        shot = {math::Lerp(blendStart.position, shot.position, t),
                math::Slerp(blendStart.rotation, shot.rotation, t),
                math::Lerp(blendStart.fieldOfView, shot.fieldOfView, t)};
    }
    node->SetPosition(shot.position);
    node->SetRotation(shot.rotation);
    if (const Ref<Camera> camera = node->Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace engine
