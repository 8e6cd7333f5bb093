/*
 * Plays randomly picked look-around clips in a loop until the eye is told to close. `Show` starts
 * the loop and `Hide` ends it; both stop the running routine first, so that no second one competes
 * for the skeleton.
 */
#include "render/eyes/BloaterEyeball.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game {

ENGINE_REGISTER(BloaterEyeball, "BloaterEyeball");

namespace {

constexpr int kLookClipCount = 10;
constexpr float kLookSpeed = 0.7f;
constexpr float kLookSpacing = 1.6f;  ///< In lengths of the clip.

}

Engine::SkeletonAnimation& BloaterEyeball::animation() {
    if (!_animation) _animation = &RequireComponent<Engine::SkeletonAnimation>();
    return *_animation;
}

void BloaterEyeball::SetTheme(const Level::LevelTheme& theme, Level::ThemeGroup group) {
    _themeRenderer->SetTheme(theme, group);
}

void BloaterEyeball::Show() {
    _routineMove.Stop();
    _routineMove = StartRoutine(RoutineLookAround());
}

void BloaterEyeball::Hide() {
    _routineMove.Stop();
    // The look runs at speed 0.7, which the closing clip would otherwise inherit.
    animation().setTimeScale(1.0f);
    animation().SetAnimation(0, "close", false);
}

Engine::Routine BloaterEyeball::RoutineLookAround() {
    animation().ClearState();
    while (true) {
        const std::string clip = fmt::format("LookAround{}", Engine::Random::Range(1, kLookClipCount + 1));
        animation().setTimeScale(kLookSpeed);
        // At speed 0.7 a clip of 2 seconds takes about 2.9, and the next follows after 3.2, which
        // leaves a short pause.
        co_await Engine::Seconds(kLookSpacing * animation().SetAnimation(0, clip, false).length());
    }
}

}
