#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Bake {

enum class Side { Left, Right };

/// +1 for the left wall and -1 for the right: the x direction from that wall into the shaft.
constexpr float Inward(Side side) {
    return side == Side::Left ? 1.0f : -1.0f;
}

/// The two walls of a level, smoothed from a few rows of its outline and roughened a little. It answers with the very
/// curve that the game draws and collides with, so what is placed on a wall sits on it.
class Shaft {
public:
    struct Row {
        float y;
        float centre;
        float width;
    };

    /// The height of one curve section.
    static constexpr float kSectionHeight = 1.5f;

    /// `rows` rise in height. Each wall strays from the outline by less than `roughness`.
    Shaft(std::span<const Row> rows, float bottom, float top, float roughness, int seed);

    /// Where the walls end, well out of sight.
    float bottom() const { return _bottom; }
    float top() const;

    float WallX(Side side, float y) const;
    float CentreX(float y) const { return 0.5f * (WallX(Side::Left, y) + WallX(Side::Right, y)); }
    float Width(float y) const { return WallX(Side::Right, y) - WallX(Side::Left, y); }
    /// The unit direction from the wall into the shaft.
    Engine::Vec2 Normal(Side side, float y) const;
    /// The point of the wall at a height, moved `inset` into the shaft.
    Engine::Vec2 Point(Side side, float y, float inset = 0.0f) const;
    /// A stretch of wall with points about `step` apart. It runs so that the shaft lies to its right, the side on which
    /// blades grow: up the left wall and down the right.
    std::vector<Engine::Vec2> Line(Side side, float from, float to, float inset = 0.0f, float step = 0.25f) const;

    /// The wall's x at `bottom` and every `kSectionHeight` above it.
    const std::vector<float>& knots(Side side) const { return side == Side::Left ? _left : _right; }

private:
    float _bottom;
    std::vector<float> _left;
    std::vector<float> _right;
};

}
