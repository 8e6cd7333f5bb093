#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Asset.h"
#include "engine/graphics/Texture.h"

namespace Engine {

/// One texture that holds many sprites, so that they are drawn together.
class SpriteAtlas final : public Texture {
public:
    using Callback = std::function<void(SpriteAtlas&)>;

    /// Raised, once for each name, when a sprite needs an atlas that no open bundle holds. The callback may be called
    /// at any later time; until then the sprite is not drawn.
    static Event<const std::string&, Callback>& EventRequested();

    BOOST_DESCRIBE_CLASS(SpriteAtlas, (Texture), (), (), ())
};

/// A piece of art: a part of an atlas, with a pivot, a size in world units and an outline that leaves out most of the
/// empty corners.
class Sprite final : public Asset {
public:
    /// Null while the atlas is missing.
    Texture* texture() const;
    /// In texels of the atlas.
    const Rect& textureRect() const { return _textureRect; }
    /// The same in texture coordinates.
    Rect uvRect() const;
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The whole drawing, in world units from the pivot.
    Rect bounds() const;
    /// The left, bottom, right and top margins that a sliced image does not stretch, in world units.
    const Vec4& border() const { return _border; }

    /// The outline, in world units from the pivot. It is its own mirror image, so its texture can be mirrored in place.
    std::span<const Vec2> vertices() const { return _vertices; }
    std::span<const Vec2> uv() const { return _uv; }
    std::span<const int> triangles() const { return _triangles; }

    void OnLoaded(const Reader& reader);

private:
    std::string _atlas;
    Vec2 _atlasSize{1.0f};
    Rect _textureRect;
    Vec2 _pivot{0.5f};  ///< In fractions of the drawing.
    float _pixelsPerUnit = 100.0f;
    Vec4 _border{0.0f};
    std::vector<Vec2> _vertices;  ///< Convex.

    std::vector<Vec2> _uv;
    std::vector<int> _triangles;
    mutable Handle<SpriteAtlas> _texture;

    BOOST_DESCRIBE_CLASS(Sprite, (Asset), (), (),
                         (_atlas, _atlasSize, _textureRect, _pivot, _pixelsPerUnit, _border, _vertices))
};

}
