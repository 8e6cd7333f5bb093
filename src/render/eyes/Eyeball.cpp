/*
 * Turns a gaze direction into small shifts of an eye's sprites and leaves opening, closing and
 * blinking to animator clips. `Idle` only records a random direction and an end time; `Step` is
 * what acts on them. A blink routine runs apart from this for as long as the component is enabled.
 */
#include "render/eyes/Eyeball.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "render/layers/RenderLayers.h"

namespace Pelmo::Game {

ENGINE_REGISTER(Eyeball, "Eyeball");

using Engine::Vec2;
namespace Random = Engine::Random;

namespace {

constexpr Vec2 kBlinkInterval{2.0f, 8.0f};
constexpr Vec2 kIdleTime{0.5f, 2.0f};
constexpr float kEyeballOffset = 0.05f;
constexpr float kEyeballRate = 4.0f;
constexpr float kPupilRate = 7.0f;

// Covers a share of the distance left, so the sprite slows as it arrives. With a delta of 0.02 the
// pupil covers 14% and the eyeball 8%.
void Approach(Engine::Transform& sprite, Vec2 target, float share) {
    sprite.setLocalPosition(Engine::Lerp(Vec2(sprite.localPosition()), target, share));
}

}

void Eyeball::OnWake() {
    _animator = GetComponent<Engine::Animator>();
}

void Eyeball::OnEnable() {
    StartRoutine(RoutineBlink());
}

Engine::Routine Eyeball::RoutineBlink() {
    while (true) {
        co_await Engine::Seconds(Random::Range(kBlinkInterval.x, kBlinkInterval.y));
        // Only a resting eye blinks; otherwise the blink would cut off an opening or closing clip.
        if (_animator && _animator->currentClip() == "Idle") _animator->Play("Blink");
    }
}

void Eyeball::SetColors(const Engine::Color& eyeball, const Engine::Color& pupil) {
    _eyeball->RequireComponent<Engine::SpriteRenderer>().setColor(eyeball);
    _pupil->RequireComponent<Engine::SpriteRenderer>().setColor(pupil);
}

void Eyeball::SetLayers(int layerEyeball, int layerPupil) {
    RenderLayers::ApplyDepth(*_eyeball, layerEyeball);
    RenderLayers::ApplyDepth(*_pupil, layerPupil);
}

void Eyeball::SetSpritesActive(bool active) {
    for (const auto& sprite : {_mask, _eyeball, _pupil}) sprite->object().SetActive(active);
}

void Eyeball::Show() {
    SetSpritesActive(true);
    if (_animator) _animator->Play("Open");
}

// Without an animator there is no closing clip, so the sprites go off at once, as with `force`.
// Otherwise they stay on and the clip does the closing.
void Eyeball::Hide(bool fast, bool force) {
    if (force || !_animator) {
        SetSpritesActive(false);
    } else {
        _animator->Play(fast ? "CloseFast" : "Close");
    }
}

float Eyeball::Idle() {
    const float duration = Random::Range(kIdleTime.x, kIdleTime.y);
    _idleTimeout = Engine::Time::time() + duration;
    _idleTarget.x = Random::Range(-1.0f, 1.0f);
    _idleTarget.y = Random::Range(-1.0f, 1.0f);
    return duration;
}

void Eyeball::Step(Vec2 targetDir, float deltaTime, bool force, bool positionOffset) {
    const bool idling = !force && Engine::Time::time() < _idleTimeout;
    // Normalising keeps only the direction of the idle target, so the random point decides where
    // the eye looks and not how far it moves.
    const Vec2 direction = Engine::Normalized(idling ? _idleTarget : targetDir);
    if (positionOffset) {
        Approach(*_mask, direction * kEyeballOffset, kEyeballRate * deltaTime);
        Approach(*_eyeball, direction * kEyeballOffset, kEyeballRate * deltaTime);
    }
    Approach(*_pupil, direction * _pupilOffset, kPupilRate * deltaTime);
}

}
