/*
 * Slides the shared material's texture sideways by a running offset, scaled by frame time so that
 * the speed doesn't depend on the frame rate.
 */
#include "game/presentation/stadium/banners_offset.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace game {

REGISTER(BannersOffset);

void BannersOffset::Awake() {
    material = node->Get<Renderer>()->SharedMaterial();
}

void BannersOffset::Update() {
    material->offset = {offsetX, 0};
    // At a speed of 0.2 the offset falls by one texture width in five seconds.
    offsetX -= offsetSpeed * Time::Delta();
}

}  // namespace game
