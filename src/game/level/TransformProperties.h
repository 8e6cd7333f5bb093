#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Pelmo::Game::Level {

/// Where an element is placed in the level.
class TransformProperties {
public:
    TransformProperties() = default;
    TransformProperties(Engine::Vec2 position, Engine::Vec2 scale, float rotation)
        : _position(position), _scale(scale), _rotation(rotation) {}
    explicit TransformProperties(const Engine::Transform& transform);

    Engine::Vec2 position() const { return _position; }
    Engine::Vec2 scale() const { return _scale; }
    /// Degrees.
    float rotation() const { return _rotation; }

    /// Leaves the transform at z 0: depth comes from the element's render layer.
    void ApplyTo(Engine::Transform& transform) const;
    /// The upright rectangle in the level that encloses one in the element's own space.
    Engine::Rect TransformRect(const Engine::Rect& rect) const;

private:
    Engine::Vec2 _position{0.0f};
    Engine::Vec2 _scale{0.0f};
    float _rotation = 0.0f;

    BOOST_DESCRIBE_CLASS(TransformProperties, (), (), (), (_position, _scale, _rotation))
};

}
