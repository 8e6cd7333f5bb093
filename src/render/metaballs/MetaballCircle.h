#pragma once

#include "engine/core/Handle.h"
#include "render/metaballs/IMetaball.h"

/// A metaball with no scene object. A canvas refers to it by address, so it must not be moved once added.
class MetaballCircle final : public Engine::Object, public IMetaball {
public:
    /// `radiusScale` is how far the field reaches, in radii.
    MetaballCircle(Engine::Vec2 position, float radius, float radiusScale, const Engine::Vec4& color, bool active)
        : position(position), _radius(radius), _radiusScale(radiusScale), _color(color), _active(active) {}
    MetaballCircle(float x, float y, float radius, float radiusScale, const Engine::Vec4& color, bool active)
        : MetaballCircle({x, y}, radius, radiusScale, color, active) {}

    float radius() const override { return _radius; }
    void setRadius(float radius) { _radius = radius; }
    bool active() const override { return _active; }
    void setActive(bool active) { _active = active; }
    Engine::Vec4 color() const override { return _color; }
    void setColor(const Engine::Vec4& color) { _color = color; }
    Engine::Rect bounds() const override {
        return Engine::Rect::FromCenter(position, Engine::Vec2(2.0f * _radius * _radiusScale));
    }

    Engine::Vec2 position;

private:
    float _radius;
    float _radiusScale;
    Engine::Vec4 _color;
    bool _active;
};
