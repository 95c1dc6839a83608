#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Ball;
class BallPath;

/// Previews one path: R takes the ball back to its start, and Space lets it go.
class BallpathSimulator : public Behaviour {
private:
    void Start() override { Rewind(); }
    void Update() override;
    void Rewind();

    Ref<Ball> Ball_;
    Ref<BallPath> Ballpath;

    REFLECT(BallpathSimulator, Ball_, Ballpath);
};

}  // namespace game
