#pragma once

#include <box2d/box2d.h>
#include <vector>

#include "engine/physics/Shape.h"

namespace Engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Finite, and small enough for its square to be.
inline bool IsSimulable(Vec2 vector) {
    constexpr float kLimit = 1e7f;
    return std::abs(vector.x) < kLimit && std::abs(vector.y) < kLimit;
}

/// Equal but for the rounding of a trip through a parent's space.
inline bool IsNear(Vec2 a, Vec2 b) {
    constexpr float kRounding = 0.0002f;
    return std::abs(a.x - b.x) <= kRounding && std::abs(a.y - b.y) <= kRounding;
}

/// Makes `body` solid in the shape, whose points are relative to it and cleaned, and appends the new fixtures.
void CreateFixtures(b2Body& body, const Shape& shape, b2FixtureDef surface, std::vector<b2Fixture*>& fixtures);

/// Whether a circle only touches the end of one segment of a line while it is over the next. Left to count, such a
/// contact trips whatever slides along the line.
bool IsAtSeam(const b2Contact& contact);

/// Box2D lets a body sleep on in mid-air when what it rests on is moved or taken away.
void WakeNeighbours(b2Body& body);

}
