#pragma once

#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"

namespace Engine {

class DrawList;
class Material;
struct Paint;

/// Where and in what colour a graphic is to draw itself.
struct Brush {
    DrawList& list;
    Affine matrix;  ///< From the graphic's local space.
    Rect rect;
    Color color;  ///< The graphic's own, faded by the groups above it.

    /// Adds a part of local space, showing a part of the paint's texture.
    void AddRect(const Paint& paint, const Rect& local, const Rect& uv) const;
    /// The same brush for coordinates that are already those of the view.
    Brush InView() const { return {list, {}, matrix.Bounds(rect), color}; }
    /// The width of a pixel in local units.
    float PixelSize() const;
};

/// Something that a canvas paints in its object's rectangle.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }
    /// These are owned by the graphic.
    Tween TweenColor(Color to, float duration) { return Tween::Field(this, _color, to, duration); }
    Tween TweenAlpha(float to, float duration) { return Tween::Field(this, _color.a, to, duration); }

    /// Whether its rectangle stops a finger, even where it is transparent.
    bool blocksPointer() const { return _blocksPointer; }
    void setBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    virtual void Draw(const Brush& brush) = 0;

protected:
    /// The stored material, or else the built-in one of this name.
    const Material* MaterialOr(std::string_view name);

private:
    Color _color{1.0f};
    bool _blocksPointer = false;
    Handle<Material> _material;

    Handle<Material> _builtIn;

    BOOST_DESCRIBE_CLASS(Graphic, (Component), (), (), (_color, _blocksPointer, _material))
};

}
