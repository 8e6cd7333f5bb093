#include "framework/geometry/UtilsLines.h"

#include <algorithm>
#include <limits>

using Engine::Vec2;
using Engine::Vec3;

namespace UtilsLines {
namespace {

template <class V>
float Parameter(V point, V linePoint, V direction) {
    const float squaredLength = glm::dot(direction, direction);
    return squaredLength > 0.0f ? glm::dot(direction, point - linePoint) / squaredLength : 0.0f;
}

template <class V>
V Project(V point, V start, V end) {
    return start + (end - start) * Engine::Clamp01(Parameter(point, start, end - start));
}

/// The index of the point that ends the first nearest segment. Needs two points.
template <class V>
std::size_t NearestSegmentEnd(V point, std::span<const V> points) {
    std::size_t nearest = 1;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float distance = DistancePointLine(point, points[i - 1], points[i]);
        if (distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

template <class V>
V Closest(V point, std::span<const V> points) {
    if (points.size() < 2) return points.empty() ? V(0.0f) : points.front();
    const std::size_t end = NearestSegmentEnd(point, points);
    return Project(point, points[end - 1], points[end]);
}

template <class V>
float FlatLength(std::span<const V> points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::length(Vec2(points[i] - points[i - 1]));
    return length;
}

struct Place {
    std::size_t segmentEnd;
    float fraction;  ///< Of that segment.
};

/// Where a fraction of `totalDistance` falls; the very end when it lies beyond. Needs two points.
template <class V>
Place Locate(std::span<const V> points, float t, float totalDistance) {
    float walked = 0.0f;
    for (std::size_t i = 1; i < points.size() && totalDistance > 0.0f; ++i) {
        const float start = walked / totalDistance;
        walked += glm::length(Vec2(points[i] - points[i - 1]));
        const float end = walked / totalDistance;
        if (t < end) return {i, Engine::InverseLerp(start, end, t)};
    }
    return {points.size() - 1, 1.0f};
}

template <class V>
V Sample(std::span<const V> points, float t, float totalDistance) {
    if (points.size() < 2) return points.empty() ? V(0.0f) : points.front();
    const auto [end, fraction] = Locate(points, t, totalDistance);
    return glm::mix(points[end - 1], points[end], fraction);
}

template <class V>
float Delta(std::span<const V> points, V point, float totalDistance) {
    if (points.size() < 2 || totalDistance <= 0.0f) return 0.0f;
    const std::size_t end = NearestSegmentEnd(point, points);
    float walked = 0.0f;
    for (std::size_t i = 1; i < end; ++i) walked += glm::distance(points[i - 1], points[i]);
    const V segment = points[end] - points[end - 1];
    walked += glm::length(segment) * Parameter(point, points[end - 1], segment);
    return Engine::Clamp01(walked / totalDistance);
}

}

float PointOnLineParameter(Vec2 point, Vec2 linePoint, Vec2 lineDirection) {
    return Parameter(point, linePoint, lineDirection);
}

float PointOnLineParameter(Vec3 point, Vec3 linePoint, Vec3 lineDirection) {
    return Parameter(point, linePoint, lineDirection);
}

Vec2 ProjectPointLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    return Project(point, lineStart, lineEnd);
}

Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return Project(point, lineStart, lineEnd);
}

float DistancePointLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    return glm::distance(point, Project(point, lineStart, lineEnd));
}

float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return glm::distance(point, Project(point, lineStart, lineEnd));
}

float DistanceToPolyLine(Vec2 point, Polyline points) {
    return glm::distance(point, Closest(point, points));
}

float DistanceToPolyLine(Vec3 point, Polyline3D points) {
    return glm::distance(point, Closest(point, points));
}

Vec2 ClosestPointToPolyLine(Vec2 point, Polyline vertices) {
    return Closest(point, vertices);
}

Vec3 ClosestPointToPolyLine(Vec3 point, Polyline3D vertices) {
    return Closest(point, vertices);
}

float GetPolylineDistance(Polyline curvePoints) {
    return FlatLength(curvePoints);
}

float GetPolylineDistance(Polyline3D curvePoints) {
    return FlatLength(curvePoints);
}

Vec2 SamplePolyline(Polyline curvePoints, float t, float totalDistance) {
    return Sample(curvePoints, t, totalDistance);
}

Vec3 SamplePolyline(Polyline3D curvePoints, float t, float totalDistance) {
    return Sample(curvePoints, t, totalDistance);
}

Vec2 SamplePolylineNormal(Polyline curvePoints, float t, float totalDistance) {
    if (curvePoints.size() < 2) return Vec2(0.0f);
    const std::size_t end = Locate(curvePoints, t, totalDistance).segmentEnd;
    return Engine::Normalized(curvePoints[end] - curvePoints[end - 1]);
}

float GetDeltaOnPolyline(Polyline curvePoints, Vec2 point, float totalDistance) {
    return Delta(curvePoints, point, totalDistance);
}

float GetDeltaOnPolyline(Polyline3D curvePoints, Vec3 point, float totalDistance) {
    return Delta(curvePoints, point, totalDistance);
}

std::vector<Vec2> TrimLineEnds(Polyline points, float edgeRadius, float totalDistance) {
    constexpr float kLargestShare = 0.25f;
    const float first = std::min(edgeRadius, kLargestShare * totalDistance);
    const float last = totalDistance - first;
    std::vector<Vec2> kept;
    kept.reserve(points.size());
    float walked = 0.0f;
    for (std::size_t i = 1; i < points.size() && walked < last; ++i) {
        const float from = std::exchange(walked, walked + glm::distance(points[i - 1], points[i]));
        if (walked <= first) continue;
        const auto at = [&](float distance) {
            return Engine::Lerp(points[i - 1], points[i], Engine::InverseLerp(from, walked, distance));
        };
        if (kept.empty()) kept.push_back(at(first));
        kept.push_back(at(last));
    }
    return kept;
}

}
