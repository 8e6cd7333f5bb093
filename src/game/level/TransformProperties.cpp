/*
 * Converts between the engine's transform and a stored placement, and maps rectangles from the
 * element's space into the level.
 */
#include "game/level/TransformProperties.h"

#include "engine/scene/Transform.h"

namespace Pelmo::Game::Level {

TransformProperties::TransformProperties(const Engine::Transform& transform)
    : TransformProperties(transform.position2D(), transform.localScale(), transform.localRotation()) {}

void TransformProperties::ApplyTo(Engine::Transform& transform) const {
    transform.setPosition(Engine::Vec3(_position, 0.0f));
    transform.setRotation(_rotation);
    // A default-constructed placement has scale 0, so one that was never filled in shrinks the
    // transform to nothing.
    transform.setLocalScale(_scale);
}

Engine::Rect TransformProperties::TransformRect(const Engine::Rect& rect) const {
    return Engine::Affine::From(_position, _rotation, _scale).Bounds(rect);
}

}
