/*
 * Drives a skeletal eye that follows a gaze, plays blinks and idle clips, and opens and shuts.
 * `_active` turns true when the opening clip ends and false as soon as hiding starts; idle clips
 * and the clearing of animations wait for it. `_blendToZero` brings the gaze to the centre while
 * an idle clip is prepared. Opening and closing each finish in a delayed call, so a reversal has
 * to cancel the one still pending.
 */
#include "render/eyes/PlayerEyeball.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "game/TimeController.h"
#include "render/layers/RenderLayers.h"
#include "render/layers/ThemeRenderer.h"
#include "render/skeleton/SkeletonUtils.h"

namespace Pelmo::Game {

ENGINE_REGISTER(PlayerEyeball, "PlayerEyeball");

using Engine::Vec2;
namespace SkeletonUtils = Skeleton::SkeletonUtils;

namespace {

constexpr std::string_view kOpen = "EyeOpen";
constexpr std::string_view kClose = "EyeClose";
constexpr std::string_view kBlink = "Blink";

constexpr float kSlowMotionRate = 0.3f;
constexpr float kRestingOffset = 0.025f;
constexpr float kFollowRate = 4.0f;
constexpr float kBlinkChance = 0.7f;
constexpr float kBlendInTime = 0.15f;
constexpr float kBlendOutTime = 0.2f;
constexpr float kRetryTime = 1.0f;
constexpr float kFastHideScale = 0.6f;

}

// Resets the pose as well as the colours, cutting off whatever clip plays. `SetColours` alone
// leaves the animation running.
void PlayerEyeball::SetTheme(const Level::LevelTheme& theme, Level::ThemeGroup group) {
    SetColours(theme, group);
    _blendToZero = false;
    skeleton().ClearState();
    SkeletonUtils::SampleAndHold(skeleton(), kOpen, 0.0f, 0);
}

void PlayerEyeball::SetColours(const Level::LevelTheme& theme, Level::ThemeGroup group) {
    if (_themeRenderer) _themeRenderer->SetTheme(theme, group);
}

void PlayerEyeball::SetLayers(int layerEyeball, int /*layerPupil*/) {
    // `Step` rewrites the whole position, so the depth is kept for it.
    _z = RenderLayers::GetDepth(layerEyeball);
    transform().setPosition(Engine::Vec3(transform().position2D(), _z));
}

void PlayerEyeball::Step(Vec2 targetDir, float deltaTime, bool /*force*/, bool positionOffset, bool clearAnimation) {
    const std::string_view playing = skeleton().animationName();
    // A blink is left to finish. The test for the empty animation keeps the blend-out from
    // starting anew on each call.
    if (clearAnimation && _active && playing != "<empty>" && playing != kBlink) {
        skeleton().SetEmptyAnimation(0, kBlendOutTime);
    }

    const Vec2 direction = _blendToZero ? Vec2(0.0f) : Engine::Normalized(targetDir);
    const auto time = Model::TimeController::existing();
    const float slow = time && time->IsSlowMotion() ? kSlowMotionRate : 1.0f;
    if (const Engine::Transform* parent = transform().parent()) {
        const Vec2 target = parent->position2D() + direction * (positionOffset ? _radiusOffset : kRestingOffset);
        // Both ends are world positions, so the eye trails a moving parent. With a delta of 0.02
        // it covers 8% of the gap, or 2.4% in slow motion.
        const Vec2 position = Engine::Lerp(transform().position2D(), target, deltaTime * kFollowRate * slow);
        transform().setPosition(Engine::Vec3(position, _z));
    }
    SkeletonEyeball::Step(direction, slow * deltaTime);
}

float PlayerEyeball::Idle(bool forceBlink, float delay) {
    if (!_active) return kRetryTime;

    std::string_view clip = kBlink;
    float blendTime = 0.0f;
    // About three times in ten an idle clip is chosen, provided there are any and no blink is
    // forced.
    if (Engine::Random::Value() > kBlinkChance && !forceBlink && !_idleAnimations.empty()) {
        const int index = Engine::Random::Range(0, static_cast<int>(_idleAnimations.size()));
        clip = _idleAnimations[static_cast<std::size_t>(index)];
        blendTime = kBlendInTime;
    }
    const float duration = SkeletonUtils::GetAnimationDuration(skeleton(), clip);
    // An interrupted routine may have left `_blendToZero` set; the new one clears it when it ends.
    StopAllRoutines();
    StartRoutine(RoutineBlendToIdle(clip, duration, blendTime + delay, blendTime));
    return blendTime + delay + duration + kBlendOutTime;
}

// The clip's name is a view held across waits, so `_idleAnimations` must not change meanwhile.
Engine::Routine PlayerEyeball::RoutineBlendToIdle(std::string_view clip, float duration, float delay, float blendTime) {
    if (blendTime > 0.0f) {
        _blendToZero = true;
        co_await Engine::Seconds(blendTime);
    }
    // An eye that began to close meanwhile must not open again.
    if (_active) {
        skeleton().SetEmptyAnimation(0, 0.0f);
        skeleton().AddAnimation(0, clip, false, delay);
        skeleton().AddEmptyAnimation(0, kBlendOutTime, duration + delay);
        co_await Engine::Seconds(delay);
    }
    _blendToZero = false;
}

// A leftover `HideComplete` would switch off an eye that has just opened, and a leftover
// `ShowComplete` would mark a closing one as active.
void PlayerEyeball::CancelCompletions() {
    CancelCalls("ShowComplete");
    CancelCalls("HideComplete");
}

void PlayerEyeball::Show(float delay) {
    CancelCompletions();
    if (delay <= 0.0f) {
        DelayedShow();
        return;
    }
    // Nothing can wait on an object that is off. A hidden eye is held shut, so it shows nothing until it opens.
    object().SetActive(true);
    CallLater("DelayedShow", delay, [this] { DelayedShow(); });
}

void PlayerEyeball::DelayedShow() {
    _active = false;
    object().SetActive(true);
    skeleton().ClearState();
    // A fast `Hide` may have left another time scale behind.
    skeleton().setTimeScale(1.0f);
    const float duration = skeleton().SetAnimation(0, kOpen, false).length();
    skeleton().Advance(Engine::Time::deltaTime());
    CallLater("ShowComplete", duration, [this] { _active = true; });
}

void PlayerEyeball::Hide(bool fast, bool force) {
    // Cleared before the clip starts, so that an idle routine still in its blend finds the eye
    // closing and queues nothing.
    _active = false;
    if (force) {
        HideComplete();
        return;
    }
    const float timeScale = fast ? kFastHideScale : 1.0f;
    skeleton().setTimeScale(timeScale);
    const float duration = skeleton().SetAnimation(0, kClose, false).length();
    CancelCompletions();
    CallLater("HideComplete", timeScale * duration, [this] { HideComplete(); });
}

void PlayerEyeball::HideComplete() {
    skeleton().ClearState();
    // The opening clip begins with the eye shut. Holding that frame is what lets a delayed `Show`
    // switch the object on early.
    SkeletonUtils::SampleAndHold(skeleton(), kOpen, 0.0f, 0);
    skeleton().Advance(Engine::Time::unscaledDeltaTime());
    object().SetActive(false);
}

}
