#include "framework/animation/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/data/Register.h"

namespace Pelmo {

ENGINE_REGISTER(AnimationController, "AnimationController");

namespace {

constexpr float kNormalizedTransitionTime = 0.2f;

/// A clip that stands still gives 0, so that nobody waits for it for ever.
float PlayingTime(float length, float speed) {
    return speed == 0.0f ? 0.0f : length / std::abs(speed);
}

}

Engine::Animator& AnimationController::animator() {
    if (!_animator) _animator = &RequireComponent<Engine::Animator>();
    return *_animator;
}

float AnimationController::Play(std::string_view clipName, float speed) {
    return PlayFrom(clipName, speed < 0.0f ? 1.0f : 0.0f, speed);
}

float AnimationController::CrossFade(std::string_view clipName, float transitionTime, float speed) {
    animator().setSpeed(speed);
    animator().CrossFade(clipName, transitionTime, kNormalizedTransitionTime);
    return PlayingTime(GetDuration(clipName), speed);
}

float AnimationController::PlayFrom(std::string_view clipName, float normalizedTime, float speed) {
    animator().setSpeed(speed);
    animator().Play(clipName, normalizedTime);
    return PlayingTime((speed < 0.0f ? normalizedTime : 1.0f - normalizedTime) * GetDuration(clipName), speed);
}

void AnimationController::SampleAndHold(std::string_view clipName, float normalizedTime) {
    animator().setSpeed(0.0f);
    if (!object().activeInHierarchy()) return;
    animator().Play(clipName, normalizedTime);
    animator().Evaluate();
}

void AnimationController::Stop() {
    animator().Stop();
}

const Engine::Clip* AnimationController::GetClip(std::string_view clipName) {
    return animator().GetClip(clipName);
}

float AnimationController::GetDuration(std::string_view clipName) {
    const Engine::Clip* clip = GetClip(clipName);
    return clip ? clip->length : 0.0f;
}

}
