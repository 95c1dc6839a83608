#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

struct RunningRoutine {
    enum class Kind { Routine, Task, Detached };

    bool IsOver() const { return stopped || (kind != Kind::Detached && !owner); }

    Routine routine;
    Kind kind;
    Ref<Behaviour> owner;
    /// The innermost coroutine, and what it has been waiting for since which frame.
    std::coroutine_handle<> waiting;
    Wait wait;
    int64_t waitFrame = 0;
    double waitEnd = 0;
    bool stopped = false;
};

/// Resumes routines and makes delayed calls.
class Scheduler {
public:
    enum class Moment { Frame, FixedStep, EndOfFrame };

    RoutineHandle Start(Routine routine, RunningRoutine::Kind kind, Behaviour* owner);
    void StopRoutines(const Behaviour& owner);
    /// Parks the routine that is running now.
    void Suspend(std::coroutine_handle<> waiting, Wait wait);
    void Resume(Moment moment);

    /// Without an interval the call is made once.
    void Invoke(Behaviour& owner, std::string_view method, float delay,
                std::optional<float> interval);
    void CancelCalls(const Behaviour& owner, std::string_view method);
    bool HasCall(const Behaviour& owner, std::string_view method) const;
    void MakeDueCalls();

    /// Frees what has ended. No routine may be on the stack.
    void Sweep();

private:
    struct DelayedCall {
        bool Is(const Behaviour& of, std::string_view name) const {
            return owner.Get() == &of && (name.empty() || method == name);
        }

        /// Unset once the call is made or cancelled.
        Ref<Behaviour> owner;
        std::string method;
        double due;
        std::optional<float> interval;
    };

    static bool IsReady(RunningRoutine& running, Moment moment);
    static void Fail(RunningRoutine& running, const std::exception& error);
    void Continue(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
    std::vector<DelayedCall> calls;
};

}  // namespace engine
