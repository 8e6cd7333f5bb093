/*
 * Drives coroutines that belong to components. What a coroutine awaits is recorded as a `Wait` in
 * its `RunningRoutine`, or an inner coroutine is entered on top of it. `Start` runs a routine up
 * to its first wait, and `ResumeDue` later asks `IsDue` and resumes it. An ended routine has a
 * null `_owner` and stays in the list until `ResumeDue` has finished its pass.
 */
#include "engine/scene/Routines.h"

namespace Engine {
namespace {

/// Lets a wait of 0.2f end on the frame at 0.2 s, whichever way either was rounded.
constexpr double kClockTolerance = 1e-6;

}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : _routine(&routine) {}

bool RoutineHandle::IsRunning() const {
    return _routine.get() != nullptr;
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Wait wait) {
    if (wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
    running->WaitFor(std::move(wait));
    return {false};
}

// Polls the handle as a condition. An empty handle, or one whose routine has ended, records no
// wait.
Routine::promise_type::Suspend Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

void Routine::promise_type::Nest::await_suspend(Coroutine outer) const {
    // `_waiting` stays false here, so the loop in `Resume` goes straight on with the inner
    // coroutine, or with the outer one again if there is nothing to enter.
    if (inner && !inner.done()) outer.promise().running->Enter(inner);
}

void Routine::promise_type::Nest::await_resume() const {
    // A failure climbs one level at a time, so an outer coroutine can catch what an inner one
    // threw.
    if (inner && inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

void* Routine::promise_type::operator new(std::size_t size) {
    return Recycled::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    Recycled::operator delete(frame, size);
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, std::string_view callName)
    : _owner(&owner), _callName(callName), _routine(std::move(routine)) {
    if (_routine._coroutine) Enter(_routine._coroutine);
}

void RunningRoutine::Enter(Routine::Coroutine inner) {
    inner.promise().running = this;
    // The coroutines form a stack linked through `outer`. The first one entered gets null there,
    // which ends the loop in `Resume`.
    inner.promise().outer = std::exchange(_current, inner);
}

void RunningRoutine::WaitFor(Wait wait) {
    _wait = std::move(wait);
    // Turns a duration into a deadline: 0.2 s awaited at 5.0 becomes 5.2.
    _wait.seconds += _wait.kind == Wait::Kind::RealTime ? Time::unscaledTime() : Time::time();
    _waitFrame = Time::frameCount();
    _waiting = true;
}

void RunningRoutine::Resume() {
    // Kept because `Stop`, called from inside the routine, clears `_owner`.
    const Component* owner = _owner;
    _waiting = false;
    _executing = true;
    while (_current && _owner && !_waiting) {
        const auto resumed = _current;
        resumed.resume();
        if (resumed.done()) _current = resumed.promise().outer;
    }
    _executing = false;
    if (_current && _owner) return;

    if (const auto outermost = _routine._coroutine; outermost && outermost.promise().failure) {
        Guarded(owner, [&] { std::rethrow_exception(outermost.promise().failure); });
    }
    // After a stop from inside, this second call releases the frame that the first had to leave.
    Stop();
}

void RunningRoutine::Stop() {
    // The exchange makes a repeated `Stop` harmless to the owner's count.
    if (_owner) Routines::CountEnded(*std::exchange(_owner, nullptr));
    Expire();
    // A coroutine that is executing cannot have its frame destroyed under it.
    if (!_executing) _routine = {};
}

bool RunningRoutine::IsDue(Wait::Kind moment) {
    using enum Wait::Kind;
    if (!_owner || !_waiting) return false;
    if (moment != Frame) return _wait.kind == moment;
    // A routine that waits during frame 10 is not looked at again before frame 11, even if its
    // time is up.
    if (_waitFrame == Time::frameCount()) return false;
    switch (_wait.kind) {
        case Frame: return true;
        // Written as a negated "less than" so that a NaN deadline is due at once and not never.
        case GameTime: return !(Time::time() + kClockTolerance < _wait.seconds);
        case RealTime: return !(Time::unscaledTime() + kClockTolerance < _wait.seconds);
        case Condition: break;
        default: return false;
    }
    try {
        // The condition may itself stop this routine, so `_owner` is read after the call.
        return _wait.condition() && _owner;
    } catch (const std::exception&) {
        // Logged first, since `Stop` clears `_owner`.
        LogFailure(_owner);
        Stop();
        return false;
    }
}

RoutineHandle Routines::Start(Component& owner, Routine routine, std::string_view callName) {
    if (!owner.object().activeInHierarchy() || owner._retired) return {};
    ++owner._routineCount;
    RunningRoutine& running = *_routines.emplace_back(new RunningRoutine(owner, std::move(routine), callName));
    // Made before `Resume`, so that it is already null on return if the routine ended without
    // waiting.
    const RoutineHandle handle(running);
    running.Resume();
    return handle;
}

void Routines::ResumeDue(Wait::Kind moment) {
    // The count is taken beforehand: with three routines, a fourth started by the first is left
    // for the next pass. Indices survive the growth of the vector.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->IsDue(moment)) _routines[i]->Resume();
    }
    std::erase_if(_routines, [](const auto& routine) { return !routine->_owner; });
}

}
