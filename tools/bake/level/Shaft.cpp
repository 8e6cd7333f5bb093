/*
 * Models a shaft as two walls, each a list of x positions at evenly spaced heights. The
 * constructor samples a smooth curve through the rows and adds seeded noise; WallX interpolates
 * between the samples, and Normal, Point and Line all build on it.
 */
#include "bake/level/Shaft.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "engine/core/Curve.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"

using Engine::Vec2;

namespace Bake {
namespace {

constexpr float kRoughnessPerUnit = 0.27f;
constexpr float kSlopeReach = 0.1f;

}

Shaft::Shaft(std::span<const Row> rows, float bottom, float top, float roughness, int seed) : _bottom(bottom) {
    Engine::RandomGenerator random(seed);
    // Rounded up, so the walls may end a little above the requested top; `top` returns the height
    // actually reached.
    const int sections = Engine::CeilToInt((top - bottom) / kSectionHeight);
    for (const Side side : {Side::Left, Side::Right}) {
        Engine::Curve outline{.keys = {}, .smooth = true};
        // Half the width to either side: a centre of 2 and a width of 6 put the walls at -1 and 5.
        for (const Row& row : rows) outline.keys.emplace_back(row.y, row.centre - Inward(side) * row.width * 0.5f);

        // Each side draws its own track from one generator, so the walls stray differently yet
        // repeat for the same seed.
        const float track = random.Range(0.0f, 200.0f);
        for (int i = 0; i <= sections; ++i) {
            const float y = bottom + static_cast<float>(i) * kSectionHeight;
            const float stray = 2.0f * Engine::PerlinNoise(track, y * kRoughnessPerUnit) - 1.0f;
            (side == Side::Left ? _left : _right).push_back(outline.Evaluate(y) + stray * roughness);
        }
    }
}

float Shaft::top() const {
    return _bottom + static_cast<float>(_left.size() - 1) * kSectionHeight;
}

float Shaft::WallX(Side side, float y) const {
    const std::vector<float>& wall = knots(side);
    const int last = static_cast<int>(wall.size()) - 1;
    // Heights beyond either end use the end sample, so the wall continues straight up or down.
    const float place = Engine::Clamp((y - _bottom) / kSectionHeight, 0.0f, static_cast<float>(last));
    const int section = Engine::FloorToInt(place);
    const auto knot = [&](int offset) {
        return Vec2(wall[static_cast<std::size_t>(std::clamp(section + offset, 0, last))]);
    };
    return glm::catmullRom(knot(-1), knot(0), knot(1), knot(2), place - static_cast<float>(section)).x;
}

Vec2 Shaft::Normal(Side side, float y) const {
    // A wall that does not lean gives (0.2, 0), hence a level normal; the more it leans, the more
    // the normal tilts.
    const float lean = WallX(side, y + kSlopeReach) - WallX(side, y - kSlopeReach);
    return Inward(side) * Engine::Normalized(Vec2(2.0f * kSlopeReach, -lean));
}

Vec2 Shaft::Point(Side side, float y, float inset) const {
    return Vec2(WallX(side, y), y) + Normal(side, y) * inset;
}

std::vector<Vec2> Shaft::Line(Side side, float from, float to, float inset, float step) const {
    // Whatever the order given, the left wall is followed upwards and the right one downwards,
    // which keeps the shaft's inside on the same hand.
    if ((from > to) == (side == Side::Left)) std::swap(from, to);
    // At least one step, so equal heights still give two points and no division by zero.
    const int steps = std::max(1, Engine::CeilToInt(std::abs(to - from) / step));
    std::vector<Vec2> line;
    for (int i = 0; i <= steps; ++i) {
        line.push_back(Point(side, Engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), inset));
    }
    return line;
}

}
