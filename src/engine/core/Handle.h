#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

/// The base of everything that a `Handle` can point at, and so of everything that can own a subscription or a tween.
/// Objects are made and destroyed on the main thread only. A copy is another object: handles do not follow it.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

protected:
    /// Makes every handle read as null now, for an object whose memory has to outlive its life.
    void Expire();

private:
    template <class>
    friend class Handle;

    std::uint32_t* _generation;  ///< A cell that outlives the object and changes when it goes. Null once expired.
};

[[noreturn]] void ThrowNullHandle();

/// A pointer that reads as null once its target is destroyed, and throws `Error` when followed while null.
/// `T` is an `Object`, or an interface that the target `Object` implements; it may be incomplete where the handle is
/// only stored. It converts to and from a plain pointer, which is what to pass to a function.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        const Object* object = nullptr;
        if constexpr (std::is_convertible_v<T*, const Object*>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (!object || !object->_generation) return;
        _target = target;
        _cell = object->_generation;
        _generation = *_cell;
    }
    template <class Other>
        requires(!std::same_as<Other, T> && std::is_convertible_v<Other*, T*>)
    Handle(const Handle<Other>& other) : _target(other.get()), _cell(other._cell), _generation(other._generation) {}

    T* get() const { return _cell && *_cell == _generation ? _target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) ThrowNullHandle();
        return target;
    }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    const std::uint32_t* _cell = nullptr;
    std::uint32_t _generation = 0;
};

}
