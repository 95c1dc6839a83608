#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The bowler's run-up in a framed corner of net practice's screen: its frame is shown while the
/// camera that follows him films, and gives way to the radar of the field while that is open.
class NetPracticeRunUpInset : public Behaviour {
public:
    bool IsShown() const { return frame->ActiveSelf(); }

private:
    void LateUpdate() override;

    /// The node of the camera that follows the bowler (`BowlerFocusCam`).
    Ref<Node> camera;
    /// What the radar of the field shows while it is open.
    Ref<Node> radar;
    Ref<Node> frame;

    REFLECT(NetPracticeRunUpInset, camera, radar, frame);
};

}  // namespace game
