#pragma once

// Coroutines resumed frame by frame on the main thread.
//
//   Routine Lantern::Flicker() { co_await Seconds(0.4f); co_await Fade(); }     StartRoutine(Flicker());
//
// Take parameters by value: a reference dies at the first wait. For the same reason a capturing lambda must not be a
// coroutine. g++ 12 destroys lambdas and braced aggregates twice when they are written inside a co_await expression,
// so put any that holds a string, vector or shared_ptr in a local first.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// What a routine waits for; made by the functions below.
class Wait {
public:
    enum class Kind { Frame, Scaled, Real, Condition, Step, EndOfFrame };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    Kind kind_;
    float seconds_;
    std::function<bool()> condition_;
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait Seconds(float seconds);  // scaled time; at least one frame
[[nodiscard]] Wait RealSeconds(float seconds);
[[nodiscard]] Wait Until(std::function<bool()> condition);  // checked now, then once a frame
[[nodiscard]] Wait NextStep();
[[nodiscard]] Wait EndOfFrame();  // after drawing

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

// A coroutine with a result. It does nothing until it is started or awaited; awaiting gives its result or rethrows.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return frame_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

// A started routine. False once it has finished or been stopped.
class RoutineId {
public:
    RoutineId() = default;
    explicit RoutineId(Handle handle) : handle_(handle) {}

    explicit operator bool() const { return handle_.IsAlive(); }
    void Stop() const;

private:
    Handle handle_;
};

// For services: runs its first step now and goes on until it ends or the app does.
RoutineId StartTask(Routine task);
// Likewise, but ends when its owner is destroyed. Unlike Component::StartRoutine, it outlasts deactivation.
RoutineId StartTask(const Tracked& owner, Routine task);

}  // namespace engine
