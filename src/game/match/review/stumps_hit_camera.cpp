/*
 * Places the camera at once, without gliding; the position is set first because the direction to
 * the target depends on it.
 */
#include "game/match/review/stumps_hit_camera.h"

namespace game {

REGISTER(StumpsHitCamera);

void StumpsHitCamera::LookAt(Vec3 position, Vec3 target, float fov) {
    node->SetPosition(position);
    node->LookAt(target);
    camera->fieldOfView = fov;
}

}  // namespace game
