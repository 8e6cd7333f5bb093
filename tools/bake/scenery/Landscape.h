#pragma once

#include <vector>

#include "bake/level/Shaft.h"
#include "bake/scenery/DecorationSet.h"
#include "engine/core/Random.h"

namespace Bake {

/// The side of a wall or a bank that faces the shaft.
struct Face {
    /// Level beyond its ends.
    float XAt(float y) const;
    /// The part between two heights, rising, with both ends exactly on them.
    std::vector<Engine::Vec2> Between(float bottom, float top) const;

    Side side = Side::Left;
    std::vector<Engine::Vec2> points;  ///< Rising.
    std::vector<float> ledges;         ///< The heights at which it juts out.
};

/// The shapes of the scenery between two heights of a shaft. Each takes its numbers from `random`.
struct Landscape {
    Face Wall(Side side) const;
    Face Bank(Side side, const DecorationSet::Bank& bank);
    /// One side of the far channel that winds up the middle, whose width is a range of shares of the shaft's.
    Face Channel(Side side, Engine::Vec2 share, float phase) const;
    /// Clockwise from its left, so that its upper half comes first.
    std::vector<Engine::Vec2> Rock(float y, Side side, const DecorationSet::Rocks& rocks);

    float Pick(Engine::Vec2 range) { return random.Range(range.x, range.y); }
    /// Somewhere to start in a noise field.
    float Phase();

    const Shaft& shaft;
    float bottom;
    float top;
    Engine::RandomGenerator random;
};

}
