#pragma once

#include <cstdint>

/// The clocks of the running `World`, in seconds. Keep a moment in a double and narrow only differences: after some
/// hours a float no longer resolves a frame.
namespace Engine::Time {

/// One physics step, in game time.
inline constexpr float kFixedDeltaTime = 1.0f / 60.0f;
/// A longer frame counts as this long on every clock but the real one.
inline constexpr double kMaxFrameTime = 0.1;

/// The game clock: stretched by the time scale. During a fixed step it is that step's moment.
double time();
/// Game seconds since the last frame; `kFixedDeltaTime` during a fixed step. Zero while paused.
float deltaTime();

/// As the game clock, but never scaled.
double unscaledTime();
float unscaledDeltaTime();

/// The clock handed to the world, at the start of this frame: neither scaled nor clamped.
double realTime();

float timeScale();
/// Takes effect from the next frame. Anything not above zero stops the game clock.
void setTimeScale(float scale);

std::int64_t frameCount();
/// How far the game clock is past the last fixed step, in [0, 1] of a step.
float fixedStepFraction();

}
