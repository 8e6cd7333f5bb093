#pragma once

#include <span>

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

    BOOST_DESCRIBE_CLASS(AbstractPointBasedElement, (AbstractElement), (), (), ())
};

}
