#pragma once

#include "engine/scene/world.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

/// Moves the virtual cameras and then the brains, once everything that they watch has moved.
class CameraSystem : public System {
public:
    void Enlist(VirtualCamera& camera);
    void Enlist(CameraBrain& brain);
    Ref<VirtualCamera> Live() const;

private:
    void Run(Phase phase) override;

    /// In the order they were last enabled.
    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraBrain>> brains;
};

}  // namespace engine
