#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;
class Texture;

/// A sprite stretched over the rectangle, keeping its border if it has one. Without a sprite it is a plain box whose
/// corners may be rounded, up to a pill or a disc, and which is sharp at any size.
class Image final : public Graphic {
public:
    /// How `fillAmount` cuts the picture: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    BOOST_DESCRIBE_NESTED_ENUM(Fill, Horizontal, Vertical, Radial)

    Sprite* sprite() const { return _sprite; }
    void setSprite(Handle<Sprite> sprite) { _sprite = sprite; }
    /// In [0, 1]. It cuts a sprite or a square box only.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { _fillAmount = amount; }

    void Draw(const Brush& brush) override;

private:
    void DrawRounded(const Brush& brush);
    void DrawSprite(Brush brush, const Sprite& sprite);
    void DrawFilled(const Brush& brush, const Paint& paint, const Rect& uv) const;

    Handle<Sprite> _sprite;
    float _corner = 0.0f;  ///< Radius, limited to half the shorter side.
    bool _keepAspect = false;
    Fill _fill = Fill::Horizontal;
    float _fillAmount = 1.0f;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (), (_sprite, _corner, _keepAspect, _fill, _fillAmount))
};

/// A whole texture stretched over the rectangle, such as a captured frame.
class RawImage final : public Graphic {
public:
    Texture* texture() const { return _texture; }
    /// Does not own it.
    void setTexture(Handle<Texture> texture) { _texture = texture; }

    void Draw(const Brush& brush) override;

private:
    Handle<Texture> _texture;

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), (_texture))
};

}
