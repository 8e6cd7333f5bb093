#pragma once

#include "elements/foliage/AbstractGrassElement.h"

namespace Pelmo::Game::Elements {

/// Blades scattered over several layers of depth, leaning a little towards the sky.
class GrassElement final : public AbstractGrassElement {
    void Generate(const Configurations::GrassConfiguration& configuration) override;

    BOOST_DESCRIBE_CLASS(GrassElement, (AbstractGrassElement), (), (), ())
};

/// A close row of blades in one layer, with a taller tuft in another behind it now and then.
class LichenElement final : public AbstractGrassElement {
public:
    PELMO_DYNAMIC_FIELDS(AbstractGrassElement, _layerBack, _layerFront)

private:
    void Generate(const Configurations::GrassConfiguration& configuration) override;

    Level::ThemeGroup _layerBack = Level::ThemeGroup::FoliageBack1;
    Level::ThemeGroup _layerFront = Level::ThemeGroup::FoliageBack2;

    BOOST_DESCRIBE_CLASS(LichenElement, (AbstractGrassElement), (), (), ())
};

/// Blades in one layer that bend together.
class BushElement final : public AbstractGrassElement {
public:
    PELMO_DYNAMIC_FIELDS(AbstractGrassElement, _layer)

private:
    void Generate(const Configurations::GrassConfiguration& configuration) override;

    Level::ThemeGroup _layer = Level::ThemeGroup::FoliageBack1;  ///< 0 for the configuration's first.

    BOOST_DESCRIBE_CLASS(BushElement, (AbstractGrassElement), (), (), ())
};

/// Strands that grow straight up from a line, or with `_flip` hang from it, and swing when the creature pushes through.
class VinesElement final : public AbstractGrassElement {
public:
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void Generate(const Configurations::GrassConfiguration& configuration) override;

    BOOST_DESCRIBE_CLASS(VinesElement, (AbstractGrassElement), (), (), ())
};

}
