#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Shows a streamed video. On a desktop the player is the system's own.
class OnlineVideoLoader : public Behaviour {
public:
    std::string videoUrl;

    void Play();

private:
    void Start() override;

    bool playOnStart = false;

    REFLECT(OnlineVideoLoader, videoUrl, playOnStart, Play);
};

}  // namespace game
