/*
 * Writes the global time scale, either at once for a pause or through a tween for slow motion. A
 * pause overrides slow motion and whatever is still pending.
 */
#include "game/TimeController.h"

#include "engine/data/Register.h"
#include "engine/scene/Tween.h"

namespace Pelmo::Model {

using namespace Engine;

ENGINE_REGISTER(TimeController, "Pelmo.Model.TimeController");

namespace {

constexpr float kSlowDownTime = 0.15f;
constexpr float kSpeedUpTime = 0.2f;

}

void TimeController::TogglePause(bool paused) {
    // Pending work goes first, or a running tween would write its own scale over the new one.
    StopAllRoutines();
    Tween::KillAll(this);
    _isSlowMotion = false;
    _isPaused = paused;
    Time::setTimeScale(paused ? 0.0f : 1.0f);
}

void TimeController::TogglePause(bool paused, float delay) {
    StartRoutine(RoutineTogglePause(paused, delay));
}

void TimeController::ToggleSlowMotion(bool enabled, bool instant) {
    if (_isSlowMotion == enabled || _isPaused) return;
    // A change of mind halfway starts from the current scale, so the speed does not jump.
    Tween::KillAll(this);
    _isSlowMotion = enabled;
    if (!enabled && instant) {
        Time::setTimeScale(1.0f);
        return;
    }
    // On real time, or it would be slowed by the very scale that it changes.
    Tween::Between(this, Time::timeScale(), enabled ? kSlowMotionTimeScale : 1.0f,
                   enabled ? kSlowDownTime : kSpeedUpTime, Time::setTimeScale)
        .SetUnscaled();
}

Routine TimeController::RoutineTogglePause(bool paused, float delay) {
    // Game time stands still at scale 0, so a delayed resume that counted it would never arrive.
    co_await RealSeconds(delay);
    TogglePause(paused);
}

}
