#pragma once

#include <functional>

#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class RunningTween;
class Transform;

/// A value eased towards a target over time; this class is a handle to it, which does nothing once it has ended.
/// A tween runs on the game clock with `OutQuad` unless told otherwise. It ends, without completing, when its owner is
/// destroyed, but not when that is merely switched off. Its id is the owner unless another is set.
class Tween {
public:
    Tween() = default;

    /// `T` is a float or a vector. `set(T)` is called once a frame, the last time with exactly `to`.
    template <class T, class Setter>
    static Tween Between(const Object* owner, T from, T to, float duration, Setter set) {
        return Start(owner, duration, Widen(from), Widen(to), {}, [set](Vec4 value) mutable { set(Narrow<T>(value)); });
    }

    /// Starts from what `get()` answers when the delay is over.
    template <class T, class Getter, class Setter>
    static Tween To(const Object* owner, Getter get, Setter set, T to, float duration) {
        return Start(
            owner, duration, {}, Widen(to), [get] { return Widen(T(get())); },
            [set](Vec4 value) mutable { set(Narrow<T>(value)); });
    }

    /// A variable that lives as long as the owner.
    template <class T>
    static Tween Field(const Object* owner, T& field, std::type_identity_t<T> to, float duration) {
        return To(
            owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
    }

    /// These are owned by the transform, and keep its z.
    static Tween Move(Transform& target, Vec2 to, float duration);
    static Tween Scale(Transform& target, Vec2 to, float duration);
    static Tween LocalRotate(Transform& target, float toDegrees, float duration);

    /// Only waits, for `OnComplete`.
    static Tween Timer(const Object* owner, float duration);

    Tween SetId(const void* id) const;
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    /// Any mapping of [0, 1], such as a curve.
    Tween SetEase(std::function<float(float)> ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// After each new value.
    Tween OnUpdate(std::function<void()> callback) const;
    /// By then the tween no longer counts as active.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Leaves the value where it is.
    void Kill() const;
    /// Jumps to the end, with the callbacks.
    void Complete() const;

    /// By id. Pass the pointer as the same type each time: two bases of one object may differ in address.
    static bool IsTweening(const void* id);
    static void KillAll(const void* id);
    static void CompleteAll(const void* id);

private:
    static Tween Start(const Object* owner, float duration, Vec4 from, Vec4 to, std::function<Vec4()> get,
                       std::function<void(Vec4)> set);

    static Vec4 Widen(float value) { return Vec4(value); }
    static Vec4 Widen(Vec2 value) { return {value, 0.0f, 0.0f}; }
    static Vec4 Widen(Vec3 value) { return {value, 0.0f}; }
    static Vec4 Widen(Vec4 value) { return value; }
    template <class T>
    static T Narrow(Vec4 value) {
        if constexpr (std::is_same_v<T, float>) {
            return value.x;
        } else {
            return T(value);
        }
    }

    Handle<RunningTween> _tween;
};

}
