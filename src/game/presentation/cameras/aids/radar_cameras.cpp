/*
 * Puts the map's camera in one of two fixed poses, both looking straight down. The second mirrors
 * x and z and rolls half a turn, so the map matches the batsman's view from the other end.
 */
#include "game/presentation/cameras/aids/radar_cameras.h"

namespace game {
namespace {

constexpr float kMapX = 3300, kMapZ = 1000, kHeight = 1000;

}  // namespace

REGISTER(RadarFieldersCamera);
REGISTER(RadarRunnerCamera);
REGISTER(BatsmanProCamera);

void RadarFieldersCamera::SetBatsmanBroadcastCamProps() {
    camera->node->SetPosition({kMapX, kHeight, -kMapZ});
    camera->node->SetEulerAngles({90, 0, 0});
}

void RadarFieldersCamera::SetBatsmanProCamProps() {
    camera->node->SetPosition({-kMapX, kHeight, kMapZ});
    camera->node->SetEulerAngles({90, 0, 180});
}

}  // namespace game
