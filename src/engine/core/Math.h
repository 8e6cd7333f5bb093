#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
/// Red, green, blue and alpha in [0, 1]. Content may write it as "#rrggbb" or "#rrggbbaa".
using Color = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

/// Unlike std::clamp it is defined for crossed limits, where `low` is tried first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

/// Truncates, saturating where a plain cast is undefined. NaN gives 0.
constexpr int ToInt(double value) {
    if (value != value) return 0;
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Wraps into [0, length]; 0 for a length that is not above zero. It takes a double so that a clock stays precise.
inline float Repeat(double value, double length) {
    return length > 0.0 ? static_cast<float>(Clamp(value - std::floor(value / length) * length, 0.0, length)) : 0.0f;
}

inline float PingPong(double value, double length) {
    return static_cast<float>(length - std::abs(Repeat(value, length * 2.0) - length));
}

/// The shortest turn between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0);
    return delta > 180.0f ? delta - 360.0f : delta;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// A vector too short to have a direction gives zero.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0.0f);
}

inline Vec2 ClampLength(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

/// The unit vector at an angle in degrees, anticlockwise from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

inline float AngleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * kRadToDeg;
}

/// A quarter turn anticlockwise.
inline Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

inline Vec2 Rotated(Vec2 vector, float degrees) {
    const Vec2 turn = Direction(degrees);
    return turn * vector.x + Perpendicular(turn) * vector.y;
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// An axis-aligned rectangle, from its lower left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size * 0.5f, center + size * 0.5f); }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {xMax(), yMax()}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return min() + size() * 0.5f; }

    bool Contains(Vec2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
    bool Overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }
    Rect Including(Vec2 point) const { return FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    Rect Including(const Rect& other) const { return Including(other.min()).Including(other.max()); }
    Rect Expanded(float margin) const { return FromMinMax(min() - margin, max() + margin); }

    bool operator==(const Rect&) const = default;
};

/// A linear map of the plane followed by a shift: all that a transform does to x and y.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    /// Scales, then turns by `degrees`, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0.0f ? Vec2(1.0f, 0.0f) : Direction(degrees);
        return {turn * scale.x, Perpendicular(turn) * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    /// The box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        return Rect::FromCenter(Point(rect.center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
    }

    /// A map that flattens the plane has none; its answer sends every point to the origin.
    Affine Inverse() const {
        const float determinant = Cross(xAxis, yAxis);
        const float scale = std::abs(determinant) > 1e-20f ? 1.0f / determinant : 0.0f;
        Affine inverse{Vec2(yAxis.y, -xAxis.y) * scale, Vec2(-yAxis.x, xAxis.x) * scale};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}
