/*
 * Helpers for strips, waves, rectangles, matrices and splines. They share no state, and apart from
 * ApplyMatrix, which writes to a transform, each just computes a value from its arguments.
 */
#include "framework/utils/UtilsMath.h"

#include "engine/scene/Transform.h"

namespace Pelmo::Utils::UtilsMath {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

float GetFixedFalloffDelta(float delta, float totalWidth, float fallOffWidth, int edgeType) {
    constexpr float kLongestFade = 0.49f;  // Of the strip, so that the two fades never meet.
    const float distance = delta * totalWidth;
    // For a width of 10 and a fall-off of 6, the fades would overlap, so each becomes 4.9.
    const float fade = 2.0f * fallOffWidth < totalWidth ? fallOffWidth : totalWidth * kLongestFade;
    // Also keeps a strip without width from dividing by zero below.
    if (fade <= 0.0f) return 1.0f;

    if ((edgeType == kFadeBothEnds || edgeType == kFadeStart) && distance < fade) return distance / fade;
    if ((edgeType == kFadeBothEnds || edgeType == kFadeEnd) && distance > totalWidth - fade) {
        return (totalWidth - distance) / fade;
    }
    return 1.0f;
}

float TriangleWave(float x, float amplitude, float period) {
    if (period == 0.0f) return 0.0f;
    // The asin of a sine folds the phase into straight ramps between -amplitude and amplitude.
    // With amplitude 1 and period 4, x = 1 gives 1, x = 2 gives 0 and x = 3 gives -1.
    return 2.0f * amplitude / Engine::kPi * std::asin(std::sin(2.0f * Engine::kPi * x / period));
}

Rect Expand(const Rect& r1, const Rect& r2) {
    return r1.Including(r2);
}

Rect Expand(const Rect& r1, float amount) {
    // The amount is a factor and not a margin: an extent from 1 to 2 with amount 2 becomes 2 to 4.
    return Rect::FromMinMax(r1.min() * amount, r1.max() * amount);
}

Rect TransformRect(const Engine::Affine& matrix, const Rect& rect) {
    return matrix.Bounds(rect);
}

void ApplyMatrix(Engine::Transform& transform, const Engine::Affine& matrix) {
    // A mirror image goes into the sign of the x scale.
    const float handedness = Engine::Sign(Engine::Cross(matrix.xAxis, matrix.yAxis));
    transform.setPosition(matrix.origin);
    // The angle comes from the y axis, because the x axis of a mirrored matrix points the opposite
    // way.
    transform.setRotation(Engine::AngleOf(-Engine::Perpendicular(matrix.yAxis)));
    transform.setLocalScale(Vec2(handedness * glm::length(matrix.xAxis), glm::length(matrix.yAxis)));
}

Vec3 CatmullRomSpline3D(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 quadratic = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 cubic = 3.0f * p1 - p0 - 3.0f * p2 + p3;
    // At t = 1 the terms of p0, p1 and p3 cancel, which leaves half of 2 * p2.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + quadratic * (t * t) + cubic * (t * t * t));
}

Vec3 CatmullRomSpline2D(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return CatmullRomSpline3D({p0, 0.0f}, {p1, 0.0f}, {p2, 0.0f}, {p3, 0.0f}, t);
}

Vec2 CatmullRomSpline2D_V2(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return CatmullRomSpline2D(p0, p1, p2, p3, t);
}

}
