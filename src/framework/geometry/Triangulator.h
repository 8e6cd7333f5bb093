#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Cuts a simple polygon into triangles by clipping its ears. Only x and y count.
namespace Triangulator {

/// Appends three indices a triangle, then reverses all of `results`, so the triangles wind clockwise. A polygon that
/// crosses itself gives only the triangles found until no ear was left, unreversed.
void Triangulate(std::span<const Engine::Vec3> points, std::vector<int>& results);

/// Positive when the points run counter-clockwise.
float Area(std::span<const Engine::Vec3> points);

/// For a counter-clockwise triangle; a point on an edge is inside.
bool InsideTriangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 point);

}
