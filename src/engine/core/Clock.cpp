/*
 * Keeps game, unscaled and real time, and splits game time into fixed steps of 1/60 s. Each frame
 * adds its scaled length to a remainder, which the fixed steps then use up one at a time. `Time`
 * reads the same clock and answers differently while a step is running.
 */
#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr double kStep = 1.0 / 60.0;
/// Lets a frame of 1/60 s owe exactly one step, whichever way it was rounded.
constexpr double kStepTolerance = 1e-7;
constexpr float kMaxTimeScale = 100.0f;

Clock& TheClock() {
    return World::Get<Clock>();
}

}

void Clock::BeginFrame(double elapsed) {
    // Written as a negation so that NaN counts as 0 too.
    if (!(elapsed > 0.0)) elapsed = 0.0;
    unscaledDelta = std::min(elapsed, Time::kMaxFrameTime);
    gameDelta = unscaledDelta * scale;
    real += elapsed;
    unscaled += unscaledDelta;
    game += gameDelta;
    sinceFixedStep += gameDelta;
    ++frame;
}

bool Clock::NextFixedStep() {
    inFixedStep = sinceFixedStep >= kStep - kStepTolerance;
    // The tolerance can let a step begin slightly early, and the remainder must not go negative
    // for it.
    if (inFixedStep) sinceFixedStep = std::max(sinceFixedStep - kStep, 0.0);
    return inFixedStep;
}

double Time::time() {
    const Clock& clock = TheClock();
    // The remainder is already reduced for this step, so this is the step's end: at game time 1.05
    // with 0.05 owed, the steps see about 1.017, 1.033 and 1.05.
    return clock.inFixedStep ? clock.game - clock.sinceFixedStep : clock.game;
}

float Time::deltaTime() {
    const Clock& clock = TheClock();
    return clock.inFixedStep ? kFixedDeltaTime : static_cast<float>(clock.gameDelta);
}

double Time::unscaledTime() {
    return TheClock().unscaled;
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(TheClock().unscaledDelta);
}

double Time::realTime() {
    return TheClock().real;
}

float Time::timeScale() {
    return TheClock().scale;
}

void Time::setTimeScale(float scale) {
    TheClock().scale = scale > 0.0f ? std::min(scale, kMaxTimeScale) : 0.0f;
}

std::int64_t Time::frameCount() {
    return TheClock().frame;
}

float Time::fixedStepFraction() {
    return Clamp01(static_cast<float>(TheClock().sinceFixedStep / kStep));
}

}
