#pragma once

#include "engine/scene/Transform.h"
#include "render/metaballs/IMetaball.h"

namespace Pelmo::Game {

/// A metaball at its object's position, on the game canvas while it is enabled.
class MetaballCircleDisplay final : public Engine::Component, public IMetaball {
public:
    /// With `_useScale`, stretched as the object's x axis is.
    float radius() const override;
    void setRadius(float radius) { _radius = radius; }
    bool active() const override { return _active; }
    void setActive(bool active) { _active = active; }
    Engine::Vec4 color() const override { return _color; }
    void setColor(const Engine::Vec4& color) { _color = color; }
    Engine::Rect bounds() const override;

private:
    void OnEnable() override;
    /// Again, for a circle that was enabled before the canvas woke.
    void OnStart() override { OnEnable(); }
    void OnDisable() override;

    bool _active = true;
    float _radius = 0.0f;
    float _radiusScale = 4.0f;  ///< How far the field reaches, in radii.
    Engine::Vec4 _color{1.0f, 0.0f, 0.0f, 1.0f};
    bool _useScale = false;

    BOOST_DESCRIBE_CLASS(MetaballCircleDisplay, (Component), (), (),
                         (_active, _radius, _radiusScale, _color, _useScale))
};

}
