#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "game/level/ThemeGroup.h"
#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game::Configurations {

/// How blades are scattered along a line of grass, lichen, bush or vine. Ranges are least and most.
class GrassConfiguration final : public ElementConfiguration {
public:
    Engine::Vec2 sizeRange() const { return _sizeRange; }
    Engine::Vec2 spacingRange() const { return _spacingRange; }
    const Engine::Curve& curveSize() const { return _curveSize; }
    const Engine::Curve& curveZDistribution() const { return _curveZDistribution; }
    float bendMinAmount() const { return _bendMinAmount; }
    float bendMaxAmount() const { return _bendMaxAmount; }
    bool bendFixed() const { return _bendFixed; }
    const Engine::Curve& curveBend() const { return _curveBend; }
    const std::vector<Level::ThemeGroup>& layers() const { return _layers; }
    const std::vector<int>& sprites() const { return _spriteIndexes; }
    float heightSpikeFrequency() const { return _heightSpikeFrequency; }
    float heightSpikeAmplitude() const { return _heightSpikeAmplitude; }

    void Check() const override;

private:
    Engine::Vec2 _sizeRange{0.2f, 1.2f};
    Engine::Vec2 _spacingRange{0.1f, 0.2f};
    Engine::Curve _curveSize = Engine::Curve::Constant(1.0f);  ///< Along the line.
    Engine::Curve _curveZDistribution =
        Engine::Curve::Constant(1.0f);  ///< From a uniform number to a place in `_layers`.
    float _bendMinAmount = 0.0f;        ///< Degrees.
    float _bendMaxAmount = 0.0f;
    bool _bendFixed = true;
    Engine::Curve _curveBend = Engine::Curve::Constant(1.0f);  ///< Along the line.
    std::vector<Level::ThemeGroup> _layers{Level::ThemeGroup::FoliageBack3,  Level::ThemeGroup::FoliageBack2,
                                           Level::ThemeGroup::FoliageBack1,  Level::ThemeGroup::FoliageFront1,
                                           Level::ThemeGroup::FoliageFront2, Level::ThemeGroup::FoliageFront3};
    std::vector<int> _spriteIndexes{0};
    float _heightSpikeFrequency = 0.9f;  ///< The share of blades that are *not* made taller.
    float _heightSpikeAmplitude = 1.3f;

    BOOST_DESCRIBE_CLASS(GrassConfiguration, (ElementConfiguration), (), (),
                         (_sizeRange, _spacingRange, _curveSize, _curveZDistribution, _bendMinAmount, _bendMaxAmount,
                          _bendFixed, _curveBend, _layers, _spriteIndexes, _heightSpikeFrequency,
                          _heightSpikeAmplitude))
};

/// The leaves of a vine that hangs in a loop. Ranges are least and most.
class LoopVineConfiguration final : public ElementConfiguration {
public:
    Engine::Vec2 leafSpacing() const { return _leafSpacing; }
    Engine::Vec2 leafScale() const { return _leafScale; }

    void Check() const override;

private:
    Engine::Vec2 _leafSpacing{0.0f};
    Engine::Vec2 _leafScale{0.0f};

    BOOST_DESCRIBE_CLASS(LoopVineConfiguration, (ElementConfiguration), (), (), (_leafSpacing, _leafScale))
};

}
