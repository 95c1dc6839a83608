#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct RunningRoutine;

/// What a routine is waiting for. Made by the functions below, and used with `co_await`.
struct [[nodiscard]] Wait {
    enum class For { Frame, Seconds, RealSeconds, Condition, FixedStep, EndOfFrame };
    For what = For::Frame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return what == For::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}
inline Wait FixedStep() {
    return {Wait::For::FixedStep};
}
/// Scaled time. 0 or less means the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::For::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::For::RealSeconds, seconds};
}
/// Tested at once and then every frame. It may capture the routine's locals by reference.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::For::Condition, 0, std::move(condition)};
}

namespace detail {

template <class T>
struct TaskResult {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};
template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A function that can wait. It does nothing until it is started, or awaited by another one, which
/// then gets its result or its exception. Take arguments by value; never make one of a capturing
/// lambda.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        return handle.promise().Take();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

using Routine = Task<void>;

/// A routine that was started. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// Ends it for good; from inside, at its next wait. Harmless when it is over or was never set.
    void Stop();
    Wait operator co_await() const {
        return Until([copy = *this] { return !copy.IsRunning(); });
    }

private:
    std::weak_ptr<RunningRoutine> running;
};

/// Starts a routine that nobody owns; it runs until it ends or the world does. Not for member
/// functions of things that can die: see `Behaviour::StartTask`.
RoutineHandle StartDetached(Routine routine);

/// Turns a callback into something to await. Copies share the value:
/// `Pending<Reply> reply; server.Find(reply); Show(co_await reply);`
template <class T>
class Pending {
public:
    void operator()(T result) const { *value = std::move(result); }
    bool IsReady() const { return value->has_value(); }

    bool await_ready() const { return IsReady(); }
    void await_suspend(std::coroutine_handle<> waiting) const {
        Until([value = value] { return value->has_value(); }).await_suspend(waiting);
    }
    T await_resume() const { return **value; }

private:
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

}  // namespace engine
