#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/configurations/SideWallConfiguration.h"

namespace Pelmo::Game::Elements {

/// Brings a side wall into play: while it is spawned, the side-wall renderer asks it for the sections in view.
class SideWallElement final : public Configured<Configurations::SideWallConfiguration> {
public:
    /// Whether that edge of the wall is solid.
    bool HasLeftEdge() const { return _leftEdge; }
    bool HasRightEdge() const { return _rightEdge; }
    /// Appends the sections that meet these heights of its own space.
    void GetSections(float yMin, float yMax, std::vector<Configurations::SideWallSection*>& results) const;

    bool CanRemove() const override { return true; }

    PELMO_DYNAMIC_FIELDS(AbstractElement, _leftEdge, _rightEdge)

private:
    void OnSpawn() override;
    void OnDisable() override;

    bool _leftEdge = true;
    bool _rightEdge = true;

    BOOST_DESCRIBE_CLASS(SideWallElement, (AbstractElement), (), (), ())
};

}
