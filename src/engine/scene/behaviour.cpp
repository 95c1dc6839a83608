/*
 * Hands a component's timed work to the scheduler of the current world. Routines are tied to the
 * node being active, while tasks and delayed calls are not. `hasStartedRoutines` links start and
 * stop: `StopAllRoutines`, which also runs on deactivation, reaches the scheduler only if a
 * routine was started since the last stop.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Scheduler& TheScheduler() {
    return World::Current().GetScheduler();
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsAlive()) return {};
    if (!node->ActiveInHierarchy()) {
        log::Info("A routine of {} was not started: {} is inactive", GetType().name, node->Path());
        return {};
    }
    // Raised before the start, since the routine runs at once up to its first wait and may itself
    // call `StopAllRoutines`.
    hasStartedRoutines = true;
    return TheScheduler().Start(std::move(routine), RunningRoutine::Kind::Routine, this);
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(hasStartedRoutines, false)) TheScheduler().StopRoutines(*this);
}

RoutineHandle Behaviour::StartTask(Routine routine) {
    if (!IsAlive()) return {};
    return TheScheduler().Start(std::move(routine), RunningRoutine::Kind::Task, this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
    TheScheduler().Invoke(*this, method, delay, std::nullopt);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float interval) {
    TheScheduler().Invoke(*this, method, delay, interval);
}

void Behaviour::CancelInvoke(std::string_view method) {
    TheScheduler().CancelCalls(*this, method);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return TheScheduler().HasCall(*this, method);
}

}  // namespace engine
