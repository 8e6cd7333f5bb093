#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Pelmo::Utils::UtilsMath {

/// The ends of a strip that fade. Any other value fades neither.
inline constexpr int kFadeBothEnds = 0;
inline constexpr int kFadeStart = 1;
inline constexpr int kFadeEnd = 2;

/// A factor that rises from 0 to 1 over `fallOffWidth` at the ends of a strip; `delta` is the fraction along it.
float GetFixedFalloffDelta(float delta, float totalWidth, float fallOffWidth, int edgeType);
/// Starts at 0, rising. A period of 0 gives 0.
float TriangleWave(float x, float amplitude, float period);

/// The smallest rectangle that holds both.
Engine::Rect Expand(const Engine::Rect& r1, const Engine::Rect& r2);
/// Scaled about the origin.
Engine::Rect Expand(const Engine::Rect& r1, float amount);
Engine::Rect TransformRect(const Engine::Affine& matrix, const Engine::Rect& rect);
/// Takes the world position and rotation and the local scale from the matrix, and keeps z.
void ApplyMatrix(Engine::Transform& transform, const Engine::Affine& matrix);

/// The point of a uniform Catmull-Rom spline between `p1` (t = 0) and `p2` (t = 1).
Engine::Vec3 CatmullRomSpline3D(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3, float t);
Engine::Vec3 CatmullRomSpline2D(Engine::Vec2 p0, Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3, float t);
Engine::Vec2 CatmullRomSpline2D_V2(Engine::Vec2 p0, Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3, float t);

}
