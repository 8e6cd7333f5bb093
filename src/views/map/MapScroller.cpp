/*
 * Turns finger, wheel and frame-time input into camera heights. The caller holds the height and
 * passes it in each time, while the range and one velocity stay here between calls. Drag feeds
 * that velocity, Coast spends it and Nudge clears it.
 */
#include "views/map/MapScroller.h"

#include "engine/core/SmoothDamp.h"

namespace Pelmo::LevelSelect {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kDecelerationRate = 0.0035f;
constexpr float kRestSpeed = 0.001f;
constexpr float kSmoothTime = 0.15f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kVelocityResponse = 10.0f;

}

void MapScroller::SetRange(float minY, float maxY) {
    _minY = minY;
    _maxY = std::max(minY, maxY);
}

float MapScroller::Drag(float y, float wantedY, float viewHeight, float deltaTime) {
    const float offset = CalculateOffset(wantedY);
    // The wanted height plus the offset is the nearest height in range; subtracting the damped
    // offset lets the camera stray a little beyond it.
    const float next = wantedY + offset - RubberDelta(offset, viewHeight);
    // Nudge passes a time of zero, which must not become a divisor.
    if (deltaTime > 0.0f) _velocity = Engine::Lerp(_velocity, (next - y) / deltaTime, deltaTime * kVelocityResponse);
    return next;
}

float MapScroller::Nudge(float y, float distance, float viewHeight) {
    Stop();
    return Drag(y, y + distance, viewHeight, 0.0f);
}

float MapScroller::Coast(float y, float deltaTime) {
    if (const float offset = CalculateOffset(y); offset != 0.0f) {
        return Engine::SmoothDamp(y, y + offset, _velocity, kSmoothTime, deltaTime);
    }
    _velocity *= std::pow(kDecelerationRate, deltaTime);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0.0f;
    return y + _velocity * deltaTime;
}

float MapScroller::RubberDelta(float overStretching, float viewSize) {
    // With a view of 10 and a pull of 10, the share is 1 - 1 / 1.55, so about 3.5 units get
    // through.
    const float share = 1.0f - 1.0f / (std::abs(overStretching) * kRubberStiffness / viewSize + 1.0f);
    return share * viewSize * Engine::Sign(overStretching);
}

float MapScroller::CalculateOffset(float y) const {
    return Engine::Clamp(y, _minY, _maxY) - y;
}

}
