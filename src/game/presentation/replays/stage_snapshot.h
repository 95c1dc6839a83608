#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

class FielderCameraController;

/// What a staged view changes of the match and must give back: which cameras and camera rigs
/// were live, and which of the given nodes were shown.
class StageSnapshot {
public:
    /// Notes every camera and virtual camera of the scene, the match's rigs, and the given nodes.
    void Take(const std::vector<Ref<Node>>& nodes);
    /// Puts all of it back as it was noted; what has gone since is skipped.
    void Restore();
    bool IsTaken() const { return isTaken; }

private:
    std::vector<std::pair<Ref<Node>, bool>> shown;
    std::vector<std::pair<Ref<Component>, bool>> enabled;
    Ref<FielderCameraController> fielderCamera;
    bool fielderCameraOn = false;
    bool isTaken = false;
};

}  // namespace game
