#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// Where a moving circle first touches a shape.
struct Impact {
    float distance = 0.0f;  ///< Travelled by the circle's centre.
    Vec2 normal{0.0f};      ///< Out of the shape.
};

/// Everything within `radius` of a path: one point makes a circle, several a thick line, and a filled path a polygon
/// of any outline. It is a view of points that someone else owns. With no points it touches nothing.
struct Shape {
    std::span<const Vec2> points;  ///< Relative to `origin`.
    Vec2 origin{0.0f};
    float radius = 0.0f;
    bool filled = false;

    Rect bounds() const;
    bool Overlaps(const Shape& other) const;
    /// `direction` has length one. A circle that starts on the shape hits it at once.
    std::optional<Impact> CastCircle(Vec2 start, float circleRadius, Vec2 direction, float distance) const;

    /// A circle has one segment, of no length.
    std::size_t segmentCount() const { return filled || points.size() < 2 ? points.size() : points.size() - 1; }
};

}
