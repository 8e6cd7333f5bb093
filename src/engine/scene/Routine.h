#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace Engine {

class RunningRoutine;

/// Names a started routine or a delayed call. Awaiting it waits until that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<RunningRoutine> _routine;
};

/// What a routine can wait for with `co_await`; made by the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0.0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}

/// On the game clock, and at least until the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

/// On the unscaled clock, and at least until the next frame.
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Until just after the next physics step.
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

/// Until this frame is drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Tested now, then once a frame: a condition that already holds does not wait.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0.0, std::move(condition)};
}

/// A flow that spans frames, written as a coroutine. It does nothing until a component starts it or another routine
/// awaits it. Take parameters by value, and write no capturing lambda as a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Suspend {
            bool ready;

            bool await_ready() const { return ready; }
            void await_suspend(Coroutine) const {}
            void await_resume() const {}
        };
        /// Runs an inner routine as part of this one, and passes its exception on.
        struct Nest {
            Coroutine inner;

            bool await_ready() const { return false; }
            void await_suspend(Coroutine outer) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspend await_transform(Wait wait);
        Suspend await_transform(RoutineHandle other);
        Nest await_transform(Routine&& inner) { return {inner._coroutine}; }

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        RunningRoutine* running = nullptr;
        Coroutine outer;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

}
