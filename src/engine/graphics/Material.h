#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/data/Asset.h"
#include "engine/graphics/PropertyBlock.h"

namespace Engine {

class Shader;

/// A shader with values for its properties. An asset is shared by all that name it: `Clone` it to change it for one.
class Material final : public Asset, public PropertyBlock {
public:
    Material() = default;
    explicit Material(Shader& shader);

    std::unique_ptr<Material> Clone() const;

    Shader* shader() const;
    /// Whether meshes get a rim, one pixel wide, that fades out. Textured art needs none.
    bool smoothEdges() const { return _smoothEdges; }

    /// "_Color", which multiplies the colour of every vertex. White until set.
    Color color() const;
    void setColor(const Color& color) { SetColor(kPropertyColor, color); }
    Texture* mainTexture() const { return GetTexture(kPropertyMainTexture); }
    void setMainTexture(Texture* texture) { SetTexture(kPropertyMainTexture, texture); }
    /// Scale and offset of the texture coordinates of meshes and lines.
    Vec2 mainTextureScale() const;
    void setMainTextureScale(Vec2 scale);
    Vec2 mainTextureOffset() const;
    void setMainTextureOffset(Vec2 offset);

    void OnLoaded(const Reader& reader);

private:
    Vec4 TextureTransform() const;

    Handle<Shader> _shader;
    bool _smoothEdges = false;
    std::map<std::string, float> _floats;
    std::map<std::string, Vec4> _vectors;
    std::map<std::string, Color> _colors;
    std::map<std::string, Handle<Texture>> _textures;

    BOOST_DESCRIBE_CLASS(Material, (Asset), (), (), (_shader, _smoothEdges, _floats, _vectors, _colors, _textures))
};

}
