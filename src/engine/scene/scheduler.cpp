/*
 * Runs coroutines and delayed calls. A routine runs inside Start up to its first wait; Suspend
 * then records on the current routine what it waits for, and Resume continues those whose wait is
 * over. Stopping and cancelling only mark an entry, so both may happen while the lists are walked.
 * Sweep alone takes entries out, and must not run during such a walk.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Frame times are floats, so their sum can fall a hair short of a round number of seconds.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    World::Current().GetScheduler().Suspend(waiting, std::move(*this));
}

bool RoutineHandle::IsRunning() const {
    // The handle does not keep the routine alive; once that is freed, the lock fails and it counts
    // as not running.
    const auto routine = running.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->stopped = true;
}

RoutineHandle StartDetached(Routine routine) {
    return World::Current().GetScheduler().Start(std::move(routine), RunningRoutine::Kind::Detached,
                                                 nullptr);
}

RoutineHandle Scheduler::Start(Routine routine, RunningRoutine::Kind kind, Behaviour* owner) {
    const std::coroutine_handle<> first = routine.handle;
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), kind, owner, first});
    routines.push_back(running);
    Continue(*running);
    return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Behaviour& owner) {
    for (const auto& running : routines) {
        // Routines of another kind, such as detached ones, go on.
        if (running->kind == RunningRoutine::Kind::Routine && running->owner.Get() == &owner)
            running->stopped = true;
    }
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait wait) {
    current->waiting = waiting;
    current->waitFrame = Time::Frame();
    // A wait of 0.5 seconds begun at 2 ends at 2.499999.
    current->waitEnd = (wait.what == Wait::For::RealSeconds ? Time::RealNow() : Time::Now()) +
                       wait.seconds - kTimeSlack;
    current->wait = std::move(wait);
}

bool Scheduler::IsReady(RunningRoutine& running, Moment moment) {
    // Timed waits need a later frame as well, so even one of zero seconds does not end in the
    // frame it began in.
    const bool laterFrame = moment == Moment::Frame && Time::Frame() > running.waitFrame;
    switch (running.wait.what) {
        case Wait::For::Frame: return laterFrame;
        case Wait::For::Seconds: return laterFrame && Time::Now() >= running.waitEnd;
        case Wait::For::RealSeconds: return laterFrame && Time::RealNow() >= running.waitEnd;
        case Wait::For::Condition: return moment == Moment::Frame && running.wait.condition();
        case Wait::For::FixedStep: return moment == Moment::FixedStep;
        case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

void Scheduler::Resume(Moment moment) {
    // The count is fixed beforehand, as routines started on the way have already run to their
    // first wait. They may make the list grow, but it holds pointers, so running stays valid.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        try {
            if (!running.IsOver() && IsReady(running, moment)) Continue(running);
        } catch (const std::exception& error) {
            Fail(running, error);
        }
    }
}

void Scheduler::Continue(RunningRoutine& running) {
    // A routine may start another while it runs, so the outer one is put back for its own next
    // wait.
    RunningRoutine* outer = std::exchange(current, &running);
    running.waiting.resume();
    current = outer;
    if (!running.routine.handle.done()) return;
    running.stopped = true;
    try {
        // An exception thrown here is reported, so it does not reach whoever started or resumed
        // the routine.
        running.routine.await_resume();
    } catch (const std::exception& error) {
        Fail(running, error);
    }
}

void Scheduler::Fail(RunningRoutine& running, const std::exception& error) {
    running.stopped = true;
    const Ref<Behaviour>& owner = running.owner;
    errors::Report(
        owner ? fmt::format("a routine of {} on {}", owner->GetType().name, owner->node->Path())
              : "a routine",
        error.what());
}

void Scheduler::Invoke(Behaviour& owner, std::string_view method, float delay,
                       std::optional<float> interval) {
    if (!owner.GetType().FindMethod(method)) {
        errors::Report(owner.GetType().name,
                       fmt::format("{} is invoked but not in its REFLECT", method));
        return;
    }
    calls.push_back({&owner, std::string(method), Time::Now() + delay - kTimeSlack, interval});
}

void Scheduler::CancelCalls(const Behaviour& owner, std::string_view method) {
    for (DelayedCall& call : calls) {
        if (call.Is(owner, method)) call.owner = nullptr;
    }
}

bool Scheduler::HasCall(const Behaviour& owner, std::string_view method) const {
    return std::ranges::any_of(calls,
                               [&](const DelayedCall& call) { return call.Is(owner, method); });
}

void Scheduler::MakeDueCalls() {
    // Holds indices, since a called method may add calls and so move the elements. Those added
    // wait for the next pass.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].due <= Time::Now()) due.push_back(i);
    }
    std::ranges::stable_sort(due, {}, [&](size_t i) { return calls[i].due; });
    for (const size_t i : due) {
        const DelayedCall call = calls[i];
        // An earlier call of this pass may have cancelled it.
        if (!call.owner) continue;
        if (call.interval) {
            // Keeps the rhythm: due at 1 with an interval of 0.5 and called at 1.1, it is next due
            // at 1.5. Called as late as 2, it is next due just after 2, and the missed calls are
            // not made up. The entry is updated before the call, so a method can cancel its own
            // repeats.
            calls[i].due = std::max(call.due + *call.interval, Time::Now() + kTimeSlack);
        } else {
            calls[i].owner = nullptr;
        }
        call.owner->Call(call.method);
    }
}

void Scheduler::Sweep() {
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
    // Freed apart from the list, since the destructors of a routine's locals may start another.
    std::vector<std::shared_ptr<RunningRoutine>> over;
    for (auto& running : routines) {
        if (running->IsOver()) over.push_back(std::move(running));
    }
    std::erase(routines, nullptr);
}

}  // namespace engine
