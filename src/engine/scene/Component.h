#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
class Transform;
struct Collision;

/// One behaviour of a scene object. Its constructor only sets defaults: the object, the stored fields and the other
/// components are there from `OnWake` on. An exception ends the callback that threw it, and is logged.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *_object; }
    Transform& transform() const { return _object->transform(); }
    /// Its key in the template: the type's name, with a "#suffix" where the object has several.
    std::string_view componentKey() const { return _key; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    T& RequireComponent() const {
        return _object->RequireComponent<T>();
    }

    /// Removes this component alone, at the end of the frame. See also `SceneObject::Destroy`.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the object is switched off or this component destroyed, but
    /// not when it is only disabled. On an object that is off, nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a function after some game seconds, unless it is cancelled, by its handle or its name, or ends as a
    /// routine would. The name must outlive the call, as a literal does.
    RoutineHandle CallLater(std::string_view name, double seconds, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// Called by whoever has written stored fields directly, as a clip does.
    virtual void OnFieldsChanged() {}

    /// Contacts, delivered after a physics step to the enabled components of the collider's object.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, when the object is first active, whether or not this component is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it woke. Handles to the objects destroyed along with it still hold.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Per-frame callbacks run from the lowest to the highest, and among equals in the order of enabling.
    virtual int executionOrder() const { return 0; }

private:
    friend class Callbacks;
    friend class Routines;
    friend class SceneObject;
    friend class Scenes;
    friend class TreeBuilder;

    enum Tick : std::uint8_t { kFixedTick, kFrameTick, kLateTick, kTickCount };

    // Reaching one of these shows that the class has no such callback, so it is not called again.
    virtual void OnFixedUpdate() { _hasTick[kFixedTick] = false; }
    virtual void OnUpdate() { _hasTick[kFrameTick] = false; }
    virtual void OnLateUpdate() { _hasTick[kLateTick] = false; }

    /// Wakes, enables or disables it, as the state of its object and its own flag ask.
    void Refresh();
    void Retire();

    SceneObject* _object = nullptr;
    std::string _key;
    std::uint32_t _enabling = 0;  ///< Counts `OnEnable`s, to tell the callback lists' stale entries from fresh ones.
    int _routineCount = 0;
    bool _hasTick[kTickCount] = {true, true, true};
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _retired = false;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (_enabled))
};

/// Logs the exception being handled, with the name of the object that it came from, if any.
void LogFailure(const Object* owner);

/// Runs a callback of somebody else's, so that an exception ends only that.
template <class Callback>
void Guarded(const Object* owner, Callback&& callback) {
    const Handle<const Object> named = owner;
    try {
        callback();
    } catch (const std::exception&) {
        LogFailure(named);
    }
}

}
