#pragma once

#include "elements/foliage/AbstractBladeElement.h"
#include "game/level/configurations/GrassConfiguration.h"

namespace Pelmo::Game::Elements {

/// A strip of plants whose pictures, sizes and spacing come from a `GrassConfiguration`.
class AbstractGrassElement : public Configured<Configurations::GrassConfiguration, AbstractBladeElement> {
protected:
    /// Called as `Plant` is, with a configuration that has sprites.
    virtual void Generate(const Configurations::GrassConfiguration& configuration) = 0;

    // Each draws one number from the shared generator.
    float RandomHeight(const Spot& spot) const;
    float RandomlySpiked(float height) const;
    int RandomSprite() const;
    float RandomSpacing() const;
    /// Needs a configuration that has layers.
    Level::ThemeGroup RandomGroup() const;

private:
    void Plant() final;

    BOOST_DESCRIBE_CLASS(AbstractGrassElement, (AbstractBladeElement), (), (), ())
};

}
