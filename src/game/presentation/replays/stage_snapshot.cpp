/*
 * Notes the active flags of camera nodes, rigs and given nodes, and the enabled flags of the
 * camera components, so that a view can change them and put them back. Take must come before the
 * view's first change, and Restore acts once for each Take. The fielder camera is kept out of the
 * rig entries because it is switched through its own Enable.
 */
#include "game/presentation/replays/stage_snapshot.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/objects.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"

namespace game {
namespace {

// The node and the component have separate switches, so both are noted, for inactive cameras too.
// A node with two such components is noted twice with the same value, so setting it twice ends the
// same.
template <class T>
void Note(std::vector<std::pair<Ref<Node>, bool>>& shown,
          std::vector<std::pair<Ref<Component>, bool>>& enabled) {
    for (const Ref<T>& camera : FindAllByType<T>(Inactive::Include)) {
        shown.emplace_back(camera->node, camera->node->ActiveSelf());
        enabled.emplace_back(camera, camera->Enabled());
    }
}

}  // namespace

void StageSnapshot::Take(const std::vector<Ref<Node>>& nodes) {
    shown.clear();
    enabled.clear();
    Note<Camera>(shown, enabled);
    Note<CameraBrain>(shown, enabled);
    Note<VirtualCamera>(shown, enabled);
    // The match's rigs switch on and off above their cameras.
    fielderCamera = nullptr;
    if (const Ref<CameraManager> manager = CameraManager::_instance) {
        fielderCamera = manager->fielderCamera;
        fielderCameraOn = fielderCamera->node->ActiveSelf();
        for (const Ref<Node>& rig : manager->RigNodes()) {
            if (rig != fielderCamera->node) shown.emplace_back(rig, rig->ActiveSelf());
        }
    }
    for (const Ref<Node>& node : nodes) {
        if (node) shown.emplace_back(node, node->ActiveSelf());
    }
    isTaken = true;
}

void StageSnapshot::Restore() {
    if (!std::exchange(isTaken, false)) return;
    // Components come first, so that a node switched on below already has them in their noted
    // state.
    for (const auto& [component, wasEnabled] : enabled) {
        if (component) component->SetEnabled(wasEnabled);
    }
    for (const auto& [node, wasShown] : shown) {
        if (node) node->SetActive(wasShown);
    }
    // Its own cameras follow it.
    if (fielderCamera && fielderCamera->node->ActiveSelf() != fielderCameraOn)
        fielderCamera->Enable(fielderCameraOn);
}

}  // namespace game
