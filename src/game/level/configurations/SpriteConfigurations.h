/*
 * Holds the shared tuning of scenery made from sprites: a single piece, a piece in two colours,
 * and a group scattered along a line. The values are private, have defaults, and are read through
 * plain getters. The describe list that closes each class makes its fields visible to reflection.
 * Only the group overrides `Check`; the other two keep the base version, which accepts everything.
 */
#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/graphics/Sprite.h"
#include "game/level/ThemeGroup.h"
#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game::Configurations {

/// One piece of scenery.
class SpriteConfiguration final : public ElementConfiguration {
public:
    Engine::Sprite* sprite() const { return _sprite.get(); }
    Level::ThemeGroup theme() const { return _theme; }
    bool overrideLayer() const { return _overrideLayer; }
    int layer() const { return _layer; }

private:
    Engine::Handle<Engine::Sprite> _sprite;
    // Empty braces give the number 0, which is `CameraBackground`, the first group.
    Level::ThemeGroup _theme{};
    bool _overrideLayer = false;  ///< Use `_layer` in place of the colour group's layer.
    int _layer = -1;

    // A new field must be added to this list too, or code that walks the described members will
    // not see it.
    BOOST_DESCRIBE_CLASS(SpriteConfiguration, (ElementConfiguration), (), (), (_sprite, _theme, _overrideLayer, _layer))
};

/// A piece of scenery in two colours.
class DoubleSpriteConfiguration final : public ElementConfiguration {
public:
    Engine::Sprite* sprite1() const { return _sprite1.get(); }
    Engine::Sprite* sprite2() const { return _sprite2.get(); }
    Level::ThemeGroup theme1() const { return _theme1; }
    Level::ThemeGroup theme2() const { return _theme2; }
    bool overrideLayer() const { return _overrideLayer; }
    int layer() const { return _layer; }

private:
    Engine::Handle<Engine::Sprite> _sprite1;
    Engine::Handle<Engine::Sprite> _sprite2;
    Level::ThemeGroup _theme1{};
    Level::ThemeGroup _theme2{};
    // One switch and one layer number serve the whole piece, although each sprite has a colour
    // group of its own.
    bool _overrideLayer = false;
    int _layer = -1;

    BOOST_DESCRIBE_CLASS(DoubleSpriteConfiguration, (ElementConfiguration), (), (),
                         (_sprite1, _sprite2, _theme1, _theme2, _overrideLayer, _layer))
};

/// How pieces of scenery are scattered along a line. Ranges are least and most.
class SpriteGroupConfiguration final : public ElementConfiguration {
public:
    // The lists and the curve are returned as references into the configuration, so they must not
    // be kept longer than it lives.
    const std::vector<Engine::Handle<Engine::Sprite>>& sprites() const { return _sprites; }
    const std::vector<Level::ThemeGroup>& layers() const { return _layers; }
    Engine::Vec2 scaleRange() const { return _scaleRange; }
    const Engine::Curve& scaleCurve() const { return _scaleCurve; }
    Engine::Vec2 spacingRange() const { return _spacingRange; }
    Engine::Vec2 pivot() const { return _pivot; }
    Engine::Vec2 angleOffset() const { return _angleOffset; }
    bool rotateToWorld() const { return _rotateToWorld; }

    // Tests the spacing, then that there is at least one sprite and one layer. Scale, pivot and
    // angle are not tested.
    void Check() const override;

private:
    std::vector<Engine::Handle<Engine::Sprite>> _sprites;
    // Starts empty, as `_sprites` does, so a configuration has to supply both to pass `Check`.
    std::vector<Level::ThemeGroup> _layers;
    Engine::Vec2 _scaleRange{1.0f};
    Engine::Curve _scaleCurve = Engine::Curve::Constant(1.0f);  ///< Along the line.
    // The default passes `Check` as it stands: 0.1 is above zero and 0.2 is not below it.
    Engine::Vec2 _spacingRange{0.1f, 0.2f};
    Engine::Vec2 _pivot{0.5f, 1.0f};
    Engine::Vec2 _angleOffset{0.0f};  ///< Degrees.
    bool _rotateToWorld = false;

    BOOST_DESCRIBE_CLASS(SpriteGroupConfiguration, (ElementConfiguration), (), (),
                         (_sprites, _layers, _scaleRange, _scaleCurve, _spacingRange, _pivot, _angleOffset,
                          _rotateToWorld))
};

}
