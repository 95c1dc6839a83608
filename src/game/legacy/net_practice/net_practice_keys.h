#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class NetPracticeBattingController;
class PitchIndicator;

/// Net practice by keys and gamepad, where a swipe or a drag has no button to stand in for it:
/// the arrows or the left stick aim a shot and Space or the pad's A plays it; while the user
/// picks the bowling spot they move the spot, and the same button takes it.
class NetPracticeKeys : public Behaviour {
public:
    static constexpr auto kPlayKey = "Space", kPlayPadButton = "PadA";

    /// Where the keys point, y up; zero when none is held.
    static Vec2 Aim();

private:
    void Update() override;

    Ref<NetPracticeBattingController> battingController;
    Ref<PitchIndicator> pitchIndicator;
    /// The touch area for the spot, up while it is being chosen.
    Ref<Node> pitchPad;
    /// Units a second that the spot moves.
    float spotSpeed = 40;

    REFLECT(NetPracticeKeys, battingController, pitchIndicator, pitchPad, spotSpeed);
};

}  // namespace game
