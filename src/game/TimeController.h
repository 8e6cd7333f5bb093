#pragma once

#include "framework/Singleton.h"

namespace Pelmo::Model {

/// Owns the time scale: pause, and the slow motion in which a double jump is aimed.
class TimeController final : public Kavu::Singleton<TimeController> {
public:
    static constexpr float kSlowMotionTimeScale = 0.05f;

    bool IsPaused() const { return _isPaused; }
    bool IsSlowMotion() const { return _isSlowMotion; }

    /// Also ends slow motion, and cancels every delayed toggle.
    void TogglePause(bool paused);
    /// After `delay` real seconds.
    void TogglePause(bool paused, float delay);
    /// Ignored while paused. It always eases in; `instant` is for leaving it.
    void ToggleSlowMotion(bool enabled, bool instant);

private:
    Engine::Routine RoutineTogglePause(bool paused, float delay);

    bool _isPaused = false;
    bool _isSlowMotion = false;

    BOOST_DESCRIBE_CLASS(TimeController, (Singleton), (), (), ())
};

}
