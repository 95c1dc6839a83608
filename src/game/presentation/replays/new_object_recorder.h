#pragma once

#include <array>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// The smaller recorder: this node's local position and Euler angles, a key a frame, played back
/// on the node itself. `Stop` throws the recording away.
class NewObjectRecorder : public Behaviour {
public:
    bool record = false;

    void Record();
    void Play();
    void Stop();

    /// Keys taken since the last `Stop`.
    size_t KeyCount() const { return times.size(); }

private:
    void LateUpdate() override;
    ClipPlayer& Player();

    OptionalRef<ClipPlayer> animation;
    std::vector<float> times;
    /// Position x, y, z, then Euler angles x, y, z.
    std::array<std::vector<float>, 6> values;
    float time = 0;

    REFLECT(NewObjectRecorder, animation, Record, Play, Stop);
};

}  // namespace game
