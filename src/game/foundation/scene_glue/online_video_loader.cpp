/*
 * Hands videoUrl to the device to open, on Start when playOnStart is set or whenever Play is
 * called; an empty one is ignored.
 */
#include "game/foundation/scene_glue/online_video_loader.h"

#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

REGISTER(OnlineVideoLoader);

void OnlineVideoLoader::Start() {
    if (playOnStart) Play();
}

void OnlineVideoLoader::Play() {
    if (!videoUrl.empty()) platform::Services::GetDevice().OpenUrl(videoUrl);
}

}  // namespace game
