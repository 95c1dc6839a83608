#pragma once

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/objects.h"
#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

namespace engine {

/// A component that can wait. See `Component` for the hooks.
class Behaviour : public Component {
public:
    /// Runs at once up to its first wait. It ends for good when it is stopped, or the node is
    /// deactivated or destroyed. On an inactive node it is logged and does not run.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Like a routine, but it also starts on an inactive node, and only destruction ends it.
    RoutineHandle StartTask(Routine routine);

    /// Calls a reflected method after scaled seconds, once for each request. Deactivation and
    /// `StopAllRoutines` do not cancel it.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    /// Cancels every request of that name, also from inside the call; without a name, all.
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method = {}) const;

private:
    void OnNodeDeactivated() final { StopAllRoutines(); }

    bool hasStartedRoutines = false;

    REFLECT(Behaviour);
};

template <>
struct reflect::CallResult<Routine> {
    static void Take(Behaviour& owner, Routine&& routine) {
        owner.StartRoutine(std::move(routine));
    }
};

}  // namespace engine
