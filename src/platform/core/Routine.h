#pragma once
#include <functional>
#include <utility>

#include "platform/core/CoroutineCompat.h"

namespace nl {

struct RoutineTask;

// A timed routine: a coroutine that a behaviour starts and the engine resumes after its waits.
// `co_await seconds(1.5f)`, `co_await nextFrame()`, `co_await realSeconds(1)`,
// `co_await until(pred)`, and `co_await Other()` to run another routine to its end.
class Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
#ifdef NL_CO_NO_SYMMETRIC_TRANSFER
        void await_suspend(Handle h) noexcept;
#else
        co::coroutine_handle<> await_suspend(Handle h) noexcept;
#endif
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        co::coroutine_handle<> continuation;
        bool startedInline = false;  // being run from the parent's co_await (no tail calls)
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return bool(handle_); }
    Handle handle() const { return handle_; }

    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
#ifdef NL_CO_NO_SYMMETRIC_TRANSFER
        // Runs the child up to its first wait; false (go on at once) when it ended before one.
        bool await_suspend(Handle parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            child.promise().startedInline = true;
            child.resume();
            if (child.done()) return false;
            child.promise().startedInline = false;
            return true;
        }
#else
        co::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            return child;
        }
#endif
        void await_resume() noexcept {}
    };
    ChildAwaiter operator co_await() & { return {handle_}; }
    ChildAwaiter operator co_await() && { return {handle_}; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class WaitKind { None, NextFrame, ScaledTime, RealTime, Until };

struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() noexcept {}
};

// Waits in scaled seconds: a time scale of 0 holds them.
inline WaitAwaiter seconds(float s) {
    return {WaitKind::ScaledTime, s, {}};
}
// Waits in real seconds, which run on while the game is frozen.
inline WaitAwaiter realSeconds(float s) {
    return {WaitKind::RealTime, s, {}};
}
inline WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
// Resumes on the first frame (checked after the frame hooks) on which the predicate holds.
inline WaitAwaiter until(std::function<bool()> pred) {
    return {WaitKind::Until, 0, std::move(pred)};
}

}  // namespace nl
