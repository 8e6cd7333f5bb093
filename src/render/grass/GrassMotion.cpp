/*
 * Bends one blade by one frame. `StepBlade` lets the creature push first, and the breeze acts only
 * on a blade that was not pushed. A push leaves an offset and full strength in the tip, which
 * `Swing` uses up over the following frames.
 */
#include "render/grass/GrassMotion.h"

#include "engine/core/Noise.h"
#include "engine/core/SmoothDamp.h"

namespace Pelmo::Game {

using namespace Engine;

namespace {

constexpr float kPushScalar = 400.0f;
constexpr float kEffectDistance = 0.8f;
constexpr float kPushReach = 5.0f;  ///< Sideways, in radii of the creature.
constexpr float kStrongestPush = 20.0f;
constexpr float kPushRate = 5.0f;

constexpr float kSwingTurnDistance = 0.05f;
constexpr float kSwingBreezeShare = 0.6f;
constexpr float kSwingSmoothTime = 0.4f;
constexpr float kSwingMaxSpeed = 4.0f;
constexpr float kSwingDecayRate = 0.4f;

bool Push(const GrassData& blade, GrassTip& tip, const GrassFrame& frame) {
    const float radius = frame.targetRadius;
    const Vec2 target = blade.ToLocal(frame.targetPosition - blade.position);
    if (std::abs(target.x) > kPushReach * radius || target.y <= -radius || target.y >= blade.height + radius)
        return false;
    const Vec2 direction = blade.ToLocal(frame.targetDirection);
    // `target` points from the foot to the creature, so a negative product means it is coming
    // closer. A creature that stands still gives zero and pushes nothing.
    if (glm::dot(target, direction) >= 0.0f) return false;

    // With a radius of 0.2 this is 1 at the blade, 0.5 at 0.45 to the side and 0 at 0.9.
    const float nearness = InverseLerp(0.5f * radius + kEffectDistance, 0.0f, std::abs(target.x));
    const float push = Clamp(frame.deltaTime * nearness * direction.x * kPushScalar, -kStrongestPush, kStrongestPush);
    // Both values read the old bend. A tip at 0.5 with its rest at 0.1 gets the offset -0.4, so it
    // first swings back to -0.3.
    tip = {Lerp(tip.bend, tip.bend + push, kPushRate * frame.deltaTime), blade.startTip - tip.bend, 0.0f, 1.0f};
    return true;
}

void Swing(const GrassData& blade, GrassTip& tip, float breeze, float deltaTime) {
    const float turningPoint = blade.startTip + tip.swingOffset * tip.swingStrength;
    if (std::abs(tip.bend - turningPoint) < kSwingTurnDistance) tip.swingOffset = -tip.swingOffset;
    // The swing fades into the breeze as the strength decays: at strength 0.25 each has half the
    // say.
    const float target = Lerp(blade.startTip + breeze * kSwingBreezeShare, turningPoint, 2.0f * tip.swingStrength);
    tip.bend = SmoothDamp(tip.bend, target, tip.velocity, kSwingSmoothTime, deltaTime, kSwingMaxSpeed);
    tip.swingStrength = Lerp(tip.swingStrength, 0.0f, kSwingDecayRate * deltaTime);
}

}

void StepBlade(const GrassData& blade, GrassTip& tip, const GrassFrame& frame, Vec2 movementScale) {
    if (Push(blade, tip, frame)) return;

    const Vec2 sway = blade.windScale * movementScale;
    const float noise = PerlinNoise(blade.position.x + sway.x * frame.time, blade.position.y + blade.height);
    const float breeze = sway.y * (noise - 0.5f);
    if (blade.swings) {
        Swing(blade, tip, breeze, frame.deltaTime);
    } else {
        tip.bend = Lerp(tip.bend, blade.startTip + breeze, frame.deltaTime);
    }
}

}
