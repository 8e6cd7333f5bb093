/*
 * Drives a component's life from two inputs, its object's activity and its own flag, and ties its
 * routines and delayed calls to it. `Refresh` compares the wanted state with the current one and
 * fires the callbacks for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Callbacks.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

Routine RoutineCall(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

void StopRoutinesAndCalls(Component& component) {
    Routines::ForEachOf(component, [](RunningRoutine& routine, std::string_view) { routine.Stop(); });
}

}

void Component::setEnabled(bool enabled) {
    // Before waking, only the flag changes; the `Refresh` that wakes the component reads it.
    _enabled = enabled;
    if (_awake) Refresh();
}

void Component::DestroyComponent() {
    if (this == &transform()) throw Error("The transform of {} cannot be removed", object().path());
    Scenes::instance()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get<Routines>().Start(*this, std::move(routine), {});
}

void Component::StopAllRoutines() {
    Routines::ForEachOf(*this, [](RunningRoutine& routine, std::string_view callName) {
        if (callName.empty()) routine.Stop();
    });
}

RoutineHandle Component::CallLater(std::string_view name, double seconds, std::function<void()> call) {
    // An empty name marks a plain routine, so an unnamed call is listed as "call".
    return World::Get<Routines>().Start(*this, RoutineCall(seconds, std::move(call)), name.empty() ? "call" : name);
}

void Component::CancelCalls(std::string_view name) {
    Routines::ForEachOf(*this, [name](RunningRoutine& routine, std::string_view callName) {
        if (callName == name) routine.Stop();
    });
}

void Component::CancelAllCalls() {
    Routines::ForEachOf(*this, [](RunningRoutine& routine, std::string_view callName) {
        if (!callName.empty()) routine.Stop();
    });
}

void Component::Refresh() {
    // Evaluated afresh each time, since `OnWake` or `OnEnable` may switch the object off.
    const auto isActive = [this] { return _object->activeInHierarchy() && !_retired; };
    if (isActive() && !std::exchange(_awake, true)) Guarded(this, [this] { OnWake(); });

    if (const bool live = isActive() && _enabled; live != _live) {
        _live = live;
        if (live) {
            // Counted before `Add`, which copies the number into its entry.
            ++_enabling;
            World::Get<Callbacks>().Add(*this);
        }
        Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
    }
    if (!isActive()) StopRoutinesAndCalls(*this);
}

void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    // With `_retired` set, this disables a live component and stops its routines before
    // `OnDestroy`.
    Refresh();
    if (_awake) Guarded(this, [this] { OnDestroy(); });
}

void LogFailure(const Object* owner) {
    const auto* component = dynamic_cast<const Component*>(owner);
    try {
        // Rethrows the current exception to learn its type, so this must be called from within a
        // handler.
        throw;
    } catch (const std::exception& failure) {
        if (component) {
            Log::Error("{} (in {} of {})", failure.what(), component->componentKey(), component->object().path());
        } else {
            Log::Error("{}", failure.what());
        }
    }
}

}
