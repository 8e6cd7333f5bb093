/*
 * Computes a drifting offset from the clock, a seed and noise, and applies it to a rectangle's
 * anchored position.
 */
#include "views/components/RadialMovement.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/ui/RectTransform.h"

namespace Pelmo::View::Components {

using namespace Engine;

ENGINE_REGISTER(RadialMovement, "RadialMovement");

namespace {

constexpr int kSeedCount = 4000;
constexpr float kUnitsPerRadius = 100.0f;

}

void AbstractDrifter::OnEnable() {
    if (_seed <= 0) _seed = Random::Range(0, kSeedCount);
}

Vec2 AbstractDrifter::Drift() const {
    if (_rotationRadius <= 0.0f) return Vec2(0.0f);
    // The seed shifts the clock, so that objects with different seeds move out of step.
    const double time = Time::unscaledTime() + _seed;
    const float noise = PerlinNoise(static_cast<float>(time * _noiseSpeed), static_cast<float>(_seed));
    // With a radius of 0.2 and noise of 0.5 the offset is 0.5 * 0.2 * 100 = 10 units long.
    return Direction(Repeat(_rotationSpeed * time, 360.0)) * noise * _rotationRadius * kUnitsPerRadius;
}

void RadialMovement::OnStart() {
    _startPosition = RequireComponent<RectTransform>().anchoredPosition();
}

void RadialMovement::OnUpdate() {
    if (_log) Log::Info("{}", glm::length(transform().matrix().xAxis) * kUnitsPerRadius);
    const Vec2 drift = Drift();
    // Added to the start position, not the current one, so that offsets do not pile up.
    if (drift != Vec2(0.0f)) RequireComponent<RectTransform>().setAnchoredPosition(_startPosition + drift);
}

}
