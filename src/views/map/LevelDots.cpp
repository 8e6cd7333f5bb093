/*
 * Moves two kinds of small dot about a map node by sampling Perlin noise at each update. A
 * challenge dot sways about a fixed angle and radius, while a collectables dot roams between two
 * radii. Each Setup draws random noise offsets, so that dots don't move in step, and calls
 * OnUpdate at once to put the dot in place. OnUpdate works out the position afresh from the clock
 * and the fields, so nothing accumulates between updates.
 */
#include "views/map/LevelDots.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "render/metaballs/MetaballCircleDisplay.h"

namespace Pelmo::LevelSelect {
namespace {

using Engine::PerlinNoise;

constexpr float kTimeScale = 0.5f;
constexpr float kAngleScale = 0.3f;
constexpr float kRadiusScale = 0.05f;
constexpr float kPopFrom = 0.5f;
constexpr float kPopTime = 0.5f;

constexpr float kRadiusMin = 0.1f;
constexpr float kRadiusMax = 1.4f;
constexpr float kWanderSpeed = 0.3f;
constexpr float kWanderTurnShare = 0.25f;
constexpr float kWanderDegrees = 540.0f;

constexpr float kMaxNoiseOffset = 10000.0f;

float RandomOffset() {
    return Engine::Random::Range(0.0f, kMaxNoiseOffset);
}

}

ENGINE_REGISTER(LevelElementChallengeDot, "LevelElementChallengeDot");
ENGINE_REGISTER(LevelElementCollectablesDot, "LevelElementCollectablesDot");

void LevelElementChallengeDot::Setup(float angle, float radius, Engine::Vec4 channels, float size) {
    // A pop left over from earlier use would go on writing _radiusScale.
    Engine::Tween::KillAll(this);
    _angle = angle;
    _radius = radius;
    _radiusScale = 1.0f;
    _offset = RandomOffset();
    auto& display = RequireComponent<Game::MetaballCircleDisplay>();
    display.setRadius(size);
    display.setColor(channels);
    OnUpdate();
}

float LevelElementChallengeDot::Show(float delay) {
    // Takes effect before the delay, so the dot waits at half its radius until the tween starts.
    _radiusScale = kPopFrom;
    Engine::Tween::KillAll(this);
    Engine::Tween::Field(this, _radiusScale, 1.0f, kPopTime).SetEase(Engine::Ease::OutBack).SetDelay(delay);
    return delay + kPopTime;
}

void LevelElementChallengeDot::OnUpdate() {
    const Engine::Vec2 start = Engine::Direction(_angle * Engine::kRadToDeg) * _radius;
    const double t = _offset + Engine::Time::time() * kTimeScale;
    const float radius = (_radius + PerlinNoise(start.x, t + start.y) * kRadiusScale) * _radiusScale;
    const float angle = _angle + PerlinNoise(t + start.x, start.y) * kAngleScale;
    transform().setLocalPosition(Engine::Direction(angle * Engine::kRadToDeg) * radius);
}

void LevelElementCollectablesDot::Setup() {
    _offset.x = RandomOffset();
    _offset.y = RandomOffset();
    OnUpdate();
}

void LevelElementCollectablesDot::OnUpdate() {
    const double t = Engine::Time::time() * kWanderSpeed;
    // Noise of 0.75 gives a turn of 0.5, and so 270 degrees. Its clock runs at a quarter of the
    // radius's.
    const float turn = PerlinNoise(t * kWanderTurnShare, _offset.y) * 2.0f - 1.0f;
    const float radius = Engine::Lerp(kRadiusMin, kRadiusMax, PerlinNoise(_offset.x, t));
    transform().setLocalPosition(Engine::Direction(turn * kWanderDegrees) * radius);
}

}
