/*
 * Declares a renderer that adds one coloured sprite to the draw list. The setters only store
 * values; `Submit` and `WorldBounds` read them at each call, so a change needs no further step.
 */
#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    Sprite* sprite() const;
    void setSprite(Sprite* sprite);
    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    /// Mirrored about the pivot.
    bool flipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void setFlipY(bool flip) { _flipY = flip; }

    void Submit(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override;

private:
    // Shared by drawing and culling, so that both see the same flips.
    Affine Matrix() const;

    Handle<Sprite> _sprite;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _flipX = false;
    bool _flipY = false;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (), (), (_sprite, _color, _flipX, _flipY))
};

}
