/*
 * Does the geometry behind the queries: bounds, overlap and circle casts for paths thickened by a
 * radius. `Overlaps` looks first for one shape inside the other, then for two segments within the
 * sum of the radii. `CastCircle` adds the circle's radius to the shape's and casts the centre as a
 * ray, against a disc at each point and the flanks of each segment, keeping the nearest impact.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Segment {
    Vec2 from;
    Vec2 to;
};

Segment SegmentAt(const Shape& shape, std::size_t index) {
    // The last index joins back to the first point, which closes a filled outline. A single point
    // gives a segment of no length.
    const std::size_t next = index + 1 < shape.points.size() ? index + 1 : 0;
    return {shape.origin + shape.points[index], shape.origin + shape.points[next]};
}

float SquaredDistance(const Segment& segment, Vec2 point) {
    const Vec2 along = segment.to - segment.from;
    const float squaredLength = glm::dot(along, along);
    const float t = squaredLength > 0.0f ? glm::dot(point - segment.from, along) / squaredLength : 0.0f;
    // Clamping keeps the nearest point on the segment: from (0, 0) to (4, 0) with the point (6,
    // 3), `t` is 1.5, becomes 1, and the result is 4 + 9 = 13.
    const Vec2 gap = point - (segment.from + along * std::clamp(t, 0.0f, 1.0f));
    return glm::dot(gap, gap);
}

bool Straddles(const Segment& line, const Segment& segment) {
    const Vec2 along = line.to - line.from;
    // Negative only when the ends lie strictly on opposite sides. An end exactly on the line gives
    // 0 and is left to the distances in `AreWithin`.
    return Cross(along, segment.from - line.from) * Cross(along, segment.to - line.from) < 0.0f;
}

bool AreWithin(const Segment& a, const Segment& b, float reach) {
    if (Straddles(a, b) && Straddles(b, a)) return true;
    // Segments that do not cross are closest at one of their four ends. Mere touching counts, even
    // with a reach of 0.
    return std::min({SquaredDistance(a, b.from), SquaredDistance(a, b.to), SquaredDistance(b, a.from),
                     SquaredDistance(b, a.to)}) <= reach * reach;
}

/// Counts the outline's turns around the point, so a strip that folds over itself at a bend has no hole there.
bool Encloses(const Shape& shape, Vec2 point) {
    if (!shape.filled) return false;
    int turns = 0;
    for (std::size_t i = 0; i < shape.segmentCount(); ++i) {
        const auto [from, to] = SegmentAt(shape, i);
        const float side = Cross(to - from, point - from);
        // Counts sides that cross the point's height to its right. Including only one end of each
        // side counts a shared corner once and level sides not at all. For the point (1, 1) in an
        // anticlockwise square from (0, 0) to (2, 2), only the right side counts, giving 1.
        if (from.y <= point.y && to.y > point.y && side > 0.0f) ++turns;
        if (from.y > point.y && to.y <= point.y && side < 0.0f) --turns;
    }
    return turns != 0;
}

std::optional<Impact> RayAgainstDisc(Vec2 start, Vec2 direction, Vec2 centre, float radius) {
    const float aside = Cross(direction, centre - start);
    // `aside` is how far the ray's line passes from the centre. Grazing is a miss, and so is any
    // disc of radius 0, which keeps the division below from being by zero.
    if (std::abs(aside) >= radius) return std::nullopt;
    // With the centre at (5, 3), radius 5 and a ray from (0, 0) along x, this is 5 - 4 = 1. It is
    // negative when the entry lies behind the start, which `CastCircle` filters out.
    const float distance = glm::dot(direction, centre - start) - std::sqrt(radius * radius - aside * aside);
    return Impact{distance, (start + direction * distance - centre) / radius};
}

/// Against the straight side of the thickened segment that faces the ray.
std::optional<Impact> RayAgainstFlank(Vec2 start, Vec2 direction, const Segment& segment, float radius) {
    const float length = glm::distance(segment.from, segment.to);
    if (length <= 0.0f) return std::nullopt;
    const Vec2 along = (segment.to - segment.from) / length;
    const float approach = Cross(along, direction);
    if (approach == 0.0f) return std::nullopt;

    // Turned against the ray, so the near flank is hit from either side.
    const Vec2 normal = Perpendicular(along) * -Sign(approach);
    // A ray from (0, 0) along x against the segment (3, -1) to (3, 1) with radius 0.5 travels 3 -
    // 0.5 = 2.5.
    const float distance = (glm::dot(start - segment.from, normal) - radius) / std::abs(approach);
    const float position = glm::dot(start + direction * distance - segment.from, along);
    constexpr float kSeam = 0.0001f;  // Keeps a ray from slipping between two segments by rounding.
    if (position < -kSeam || position > length + kSeam) return std::nullopt;
    return Impact{distance, normal};
}

}

Rect Shape::bounds() const {
    Vec2 min = points.empty() ? Vec2(0.0f) : points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(origin + min, origin + max).Expanded(radius);
}

bool Shape::Overlaps(const Shape& other) const {
    if (points.empty() || other.points.empty()) return false;
    // One point of each is enough: if a shape is only partly inside, some of the segments cross
    // and the loop finds them.
    if (Encloses(*this, other.origin + other.points.front()) || Encloses(other, origin + points.front())) return true;
    for (std::size_t i = 0; i < segmentCount(); ++i) {
        const Segment segment = SegmentAt(*this, i);
        for (std::size_t k = 0; k < other.segmentCount(); ++k) {
            if (AreWithin(segment, SegmentAt(other, k), radius + other.radius)) return true;
        }
    }
    return false;
}

std::optional<Impact> Shape::CastCircle(Vec2 start, float circleRadius, Vec2 direction, float distance) const {
    // Settles starts on or inside the shape, where the tests below would look for an entry behind
    // the start.
    if (Overlaps({.points = {&start, 1}, .radius = circleRadius})) return Impact{0.0f, -direction};

    const float reach = radius + circleRadius;
    std::optional<Impact> first;
    const auto consider = [&](const std::optional<Impact>& impact) {
        // Until something is hit the limit is the cast's length, then the nearest impact so far.
        // On a tie the later one wins, so a flank's normal replaces that of a disc.
        if (impact && impact->distance >= 0.0f && impact->distance <= (first ? first->distance : distance)) {
            first = impact;
        }
    };
    for (const Vec2& point : points) consider(RayAgainstDisc(start, direction, origin + point, reach));
    for (std::size_t i = 0; i < segmentCount(); ++i) {
        consider(RayAgainstFlank(start, direction, SegmentAt(*this, i), reach));
    }
    return first;
}

}
