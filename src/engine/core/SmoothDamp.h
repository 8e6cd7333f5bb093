#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace Engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

/// One step of a critically damped spring that carries a float, Vec2 or Vec3 to `target` in about `smoothTime` seconds
/// and never overshoots. The caller keeps `velocity` between steps. A step of no time changes nothing.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed = kNoSpeedLimit) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).

    T change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    if (glm::dot(change, change) > maxChange * maxChange) change *= maxChange / glm::length(change);
    const T push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const T result = current - change + (change + push) * decay;

    if (glm::dot(target - current, result - target) <= 0.0f) return result;
    velocity = T(0.0f);
    return target;
}

/// `SmoothDamp` for an angle in degrees, the short way round.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                             float maxSpeed = kNoSpeedLimit) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}
