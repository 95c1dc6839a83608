/*
 * Lists the enabled virtual cameras and brains, and advances them in the cameras phase. Cameras go
 * first, since a brain reads the live one's shot. The order of the list settles equal priorities.
 */
#include "engine/camera/camera_system.h"

#include "engine/camera/camera_brain.h"
#include "engine/core/clock.h"

namespace engine {
namespace {

template <class T>
void PutLast(std::vector<Ref<T>>& all, T& one) {
    std::erase(all, Ref(&one));
    all.push_back(&one);
}

template <class T>
void AdvanceRunning(std::vector<Ref<T>>& all) {
    // Whatever has stopped is dropped, and returns through `Enlist`.
    std::erase_if(all, [](const Ref<T>& one) { return !one || !one->IsRunning(); });
    // `Advance` must not enlist anything, as that would alter the list during the loop.
    for (const Ref<T>& one : all) one->Advance(Time::Delta());
}

}  // namespace

void CameraSystem::Enlist(VirtualCamera& camera) {
    PutLast(cameras, camera);
}

void CameraSystem::Enlist(CameraBrain& brain) {
    PutLast(brains, brain);
}

Ref<VirtualCamera> CameraSystem::Live() const {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& camera : cameras) {
        if (!camera || !camera->IsRunning()) continue;
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void CameraSystem::Run(Phase phase) {
    if (phase != Phase::Cameras) return;
    AdvanceRunning(cameras);
    AdvanceRunning(brains);
}

}  // namespace engine
