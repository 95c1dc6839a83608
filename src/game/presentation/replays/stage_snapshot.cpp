#include "game/presentation/replays/stage_snapshot.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/objects.h"

namespace game {
namespace {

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
    for (const Ref<Node>& node : nodes) {
        if (node) shown.emplace_back(node, node->ActiveSelf());
    }
    isTaken = true;
}

void StageSnapshot::Restore() {
    if (!std::exchange(isTaken, false)) return;
    for (const auto& [component, wasEnabled] : enabled) {
        if (component) component->SetEnabled(wasEnabled);
    }
    for (const auto& [node, wasShown] : shown) {
        if (node) node->SetActive(wasShown);
    }
}

}  // namespace game
