/*
 * Draws a sprite through the object's transform, with the flips applied.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer, "SpriteRenderer");

Sprite* SpriteRenderer::sprite() const {
    return _sprite.get();
}

void SpriteRenderer::setSprite(Sprite* sprite) {
    _sprite = sprite;
}

Affine SpriteRenderer::Matrix() const {
    Affine matrix = transform().matrix();
    // Negating an axis leaves the origin alone, so the pivot stays in place.
    if (_flipX) matrix.xAxis = -matrix.xAxis;
    if (_flipY) matrix.yAxis = -matrix.yAxis;
    return matrix;
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    // Without a sprite this is still a rectangle, as none would exempt the renderer from culling.
    return Matrix().Bounds(_sprite ? _sprite->bounds() : Rect());
}

void SpriteRenderer::Submit(DrawList& list) {
    if (_sprite && _color.a > 0.0f) list.AddSprite(paint(), *_sprite, Matrix(), _color);
}

}
