/*
 * Changes values over time. A system owns the running tweens and advances them once a frame, while
 * the handles given to callers configure or end them. The owner handle doubles as the state: a
 * tween is active while it is not null, so killing, completing and the owner's destruction all
 * look alike to the loops. Ended tweens stay in the list until the sweep after the frame's
 * advance, so a callback may end any tween during a loop.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Recycled.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

/// What a `Tween` points at. Handles to it go null when it ends.
class RunningTween final : public Object, public Recycled {
public:
    // A tween started with a null owner is therefore never active, and the next sweep removes it.
    bool IsActive() const { return owner.get() != nullptr; }

    void Kill() {
        owner = nullptr;
        Expire();
    }

    void Advance() {
        elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (elapsed < delay) return;
        // With a delay of 1 and a duration of 2, an elapsed time of 2 shows t = 0.5 and 3
        // completes. The tolerance stops rounding in the summed frame times from costing an extra
        // frame. A duration of zero goes straight to completion, so the division is never by zero.
        if (elapsed + kTolerance < delay + duration) {
            Show(static_cast<float>((elapsed - delay) / duration));
        } else {
            Complete();
        }
    }

    void Complete() {
        // `Kill` clears `owner`, so a copy is kept for the callbacks. Killing first means that a
        // callback which calls `Complete` again returns at the check instead of recursing.
        const Handle<const Object> lastOwner = owner;
        if (!lastOwner) return;
        Kill();
        Guarded(lastOwner, [&] {
            Apply(to);
            // The setter or `onUpdate` may have destroyed the owner, so it is checked again.
            if (onComplete && lastOwner) onComplete();
        });
    }

    Handle<const Object> owner;
    const void* id = nullptr;
    Vec4 from{0.0f};
    Vec4 to{0.0f};
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    std::function<float(float)> customEase;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    double elapsed = 0.0;
    float delay = 0.0f;
    float duration = 0.0f;
    bool unscaled = false;

private:
    static constexpr double kTolerance = 1e-6;

    void Show(float t) {
        try {
            // The exchange empties `get`, so the start value is read once, on the first frame
            // shown after the delay.
            if (get) from = std::exchange(get, nullptr)();
            // Unclamped, so an ease may pass the target: from 0 to 10, an eased 1.1 gives 11.
            Apply(LerpUnclamped(from, to, customEase ? customEase(t) : Evaluate(ease, t, overshoot)));
        } catch (const std::exception&) {
            // Logged before `Kill`, which clears the owner that the log needs. The tween then ends
            // without `onComplete`.
            LogFailure(owner);
            Kill();
        }
    }

    void Apply(Vec4 value) const {
        if (set) set(value);
        if (onUpdate) onUpdate();
    }
};

namespace {

/// Advances the tweens in the order in which they were made.
class Tweens final : public System {
public:
    // Each tween has its own allocation, so references and handles to it survive growth of the
    // vector.
    RunningTween& Add() { return *_tweens.emplace_back(new RunningTween); }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        ForEachActive([](RunningTween& tween) { tween.Advance(); });
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
    }

    template <class Visit>
    static void ForEachWithId(const void* id, Visit visit) {
        // `Find` rather than `Get`, so that asking about an id does not create the system.
        auto* tweens = World::Find<Tweens>();
        if (!tweens) return;
        tweens->ForEachActive([&](RunningTween& tween) {
            if (tween.id == id) visit(tween);
        });
    }

private:
    /// Those made meanwhile are left out.
    template <class Visit>
    void ForEachActive(Visit visit) {
        // Goes by index because a visit may add tweens and make the vector reallocate.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            if (_tweens[i]->IsActive()) visit(*_tweens[i]);
        }
    }

    std::vector<std::unique_ptr<RunningTween>> _tweens;
};

}

Tween Tween::Start(const Object* owner, float duration, Vec4 from, Vec4 to, std::function<Vec4()> get,
                   std::function<void(Vec4)> set) {
    RunningTween& running = World::Get<Tweens>().Add();
    running.owner = owner;
    running.id = owner;
    running.duration = duration;
    running.from = from;
    running.to = to;
    running.get = std::move(get);
    running.set = std::move(set);
    Tween tween;
    tween._tween = &running;
    return tween;
}

Tween Tween::Move(Transform& target, Vec2 to, float duration) {
    // The lambdas may hold the target by reference because it is also the owner: once it is
    // destroyed, the tween no longer runs them.
    return To(
        &target, [&target] { return target.position2D(); }, [&target](Vec2 at) { target.setPosition(at); }, to,
        duration);
}

Tween Tween::Scale(Transform& target, Vec2 to, float duration) {
    return To(
        &target, [&target] { return target.localScale(); }, [&target](Vec2 scale) { target.setLocalScale(scale); }, to,
        duration);
}

Tween Tween::LocalRotate(Transform& target, float toDegrees, float duration) {
    return To(
        &target, [&target] { return target.localRotation(); },
        [&target](float degrees) { target.setLocalRotation(degrees); }, toDegrees, duration);
}

Tween Tween::Timer(const Object* owner, float duration) {
    // With no getter or setter, `Apply` has only `onUpdate` to call.
    return Start(owner, duration, {}, {}, {}, {});
}

Tween Tween::SetId(const void* id) const {
    if (_tween) _tween->id = id;
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (_tween) std::tie(_tween->ease, _tween->overshoot) = std::pair(ease, overshoot);
    return *this;
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
    // `Show` prefers this to the built-in ease, whichever was set last. An empty function brings
    // the built-in one back.
    if (_tween) _tween->customEase = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay counts as none.
    if (_tween) _tween->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (_tween) _tween->unscaled = unscaled;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (_tween) _tween->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_tween) _tween->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _tween && _tween->IsActive();
}

void Tween::Kill() const {
    if (_tween) _tween->Kill();
}

void Tween::Complete() const {
    if (_tween) _tween->Complete();
}

bool Tween::IsTweening(const void* id) {
    bool found = false;
    Tweens::ForEachWithId(id, [&](RunningTween&) { found = true; });
    return found;
}

void Tween::KillAll(const void* id) {
    Tweens::ForEachWithId(id, [](RunningTween& tween) { tween.Kill(); });
}

void Tween::CompleteAll(const void* id) {
    Tweens::ForEachWithId(id, [](RunningTween& tween) { tween.Complete(); });
}

}
