#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Points, segments and polylines. A polyline of one point stands for that point, and an empty one for the origin.
/// `totalDistance` is normally the polyline's own length; where it is not above zero there is nothing to walk along.
namespace UtilsLines {

using Polyline = std::span<const Engine::Vec2>;
using Polyline3D = std::span<const Engine::Vec3>;

/// How many `lineDirection`s from `linePoint` the foot of `point` lies; 0 for a direction of no length.
float PointOnLineParameter(Engine::Vec2 point, Engine::Vec2 linePoint, Engine::Vec2 lineDirection);
float PointOnLineParameter(Engine::Vec3 point, Engine::Vec3 linePoint, Engine::Vec3 lineDirection);

/// The nearest point of a segment.
Engine::Vec2 ProjectPointLine(Engine::Vec2 point, Engine::Vec2 lineStart, Engine::Vec2 lineEnd);
Engine::Vec3 ProjectPointLine(Engine::Vec3 point, Engine::Vec3 lineStart, Engine::Vec3 lineEnd);

float DistancePointLine(Engine::Vec2 point, Engine::Vec2 lineStart, Engine::Vec2 lineEnd);
float DistancePointLine(Engine::Vec3 point, Engine::Vec3 lineStart, Engine::Vec3 lineEnd);

float DistanceToPolyLine(Engine::Vec2 point, Polyline points);
float DistanceToPolyLine(Engine::Vec3 point, Polyline3D points);

/// Of equally near segments the first wins.
Engine::Vec2 ClosestPointToPolyLine(Engine::Vec2 point, Polyline vertices);
Engine::Vec3 ClosestPointToPolyLine(Engine::Vec3 point, Polyline3D vertices);

/// The length, measured in x and y only.
float GetPolylineDistance(Polyline curvePoints);
float GetPolylineDistance(Polyline3D curvePoints);

/// The point a fraction `t` of `totalDistance` along the line, measured in x and y only.
Engine::Vec2 SamplePolyline(Polyline curvePoints, float t, float totalDistance);
Engine::Vec3 SamplePolyline(Polyline3D curvePoints, float t, float totalDistance);

/// The unit direction *along* the line at `t`, not a perpendicular. Zero for fewer than two points.
Engine::Vec2 SamplePolylineNormal(Polyline curvePoints, float t, float totalDistance);

/// The fraction of `totalDistance`, in [0, 1], at which `point` lies beside the line.
float GetDeltaOnPolyline(Polyline curvePoints, Engine::Vec2 point, float totalDistance);
float GetDeltaOnPolyline(Polyline3D curvePoints, Engine::Vec3 point, float totalDistance);

/// The line with `edgeRadius` cut off each end, but never more than a quarter of it, so that a short thorn wall still
/// has a collider rather than none. The cuts fall where the radius ends, not on the nearest kept point.
std::vector<Engine::Vec2> TrimLineEnds(Polyline points, float edgeRadius, float totalDistance);

}
