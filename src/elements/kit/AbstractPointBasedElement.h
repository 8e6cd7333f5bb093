#pragma once

#include <span>

#include "engine/core/FunctionRef.h"
#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// The base of the elements whose shape is a polyline drawn in the level.
class AbstractPointBasedElement : public AbstractElement {
public:
    /// The placement's own line, in the element's space. Empty unless spawned.
    std::span<const Engine::Vec2> points() const;
    float totalPointDistance() const;

    /// Half a unit around every point but the first.
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

protected:
    /// A place on the line where something stands.
    struct Spot {
        Engine::Vec2 position;  ///< In the world.
        float rotation;
        float t;         ///< Along the strip, from 0 to just below 1, each segment taking an equal share.
        float distance;  ///< From the strip's start.
    };

    enum class Stance {
        Across,   ///< At right angles to the line.
        Upright,  ///< Along the element's own y axis, and spaced by their distance in x alone.
    };

    /// Calls `plant` along the line; it answers with the distance to the next spot. Spots face the right of the line's
    /// direction, or with `flip` its left.
    void WalkLine(Engine::FunctionRef<float(const Spot&)> plant, bool flip, Stance stance = Stance::Across,
                  float start = 0.0f) const;

    BOOST_DESCRIBE_CLASS(AbstractPointBasedElement, (AbstractElement), (), (), ())
};

}
