/*
 * Copies the saved values of a material into its inherited property block when it is loaded; the
 * getters and setters here work on that block alone. Colour and texture transform have defaults
 * other than zero, so their getters go through `Find`, which tells an unset property from one set
 * to zero. Scale and offset share one vector, so setting either one writes both.
 */
#include "engine/graphics/Material.h"

#include "engine/data/Register.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace Engine {

ENGINE_REGISTER(Material, "Material");

Material::Material(Shader& shader) : _shader(&shader) {}

void Material::OnLoaded(const Reader& reader) {
    if (!_shader) reader.Fail("a material needs a \"_shader\"");
    for (const auto& [key, value] : _floats) SetFloat(PropertyId(key), value);
    for (const auto& [key, value] : _vectors) SetVector(PropertyId(key), value);
    for (const auto& [key, value] : _colors) SetColor(PropertyId(key), value);
    for (const auto& [key, value] : _textures) SetTexture(PropertyId(key), value.get());
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    // Assigns only the block part of the material, so later changes to the copy's values leave
    // this one as it is.
    static_cast<PropertyBlock&>(*copy) = *this;
    copy->_shader = _shader;
    copy->_smoothEdges = _smoothEdges;
    return copy;
}

Shader* Material::shader() const {
    return _shader.get();
}

Color Material::color() const {
    const Property* color = Find(kPropertyColor);
    return color ? color->value : Color(1.0f);
}

Vec4 Material::TextureTransform() const {
    const Property* transform = Find(kPropertyTextureTransform);
    return transform ? transform->value : Vec4(1.0f, 1.0f, 0.0f, 0.0f);
}

Vec2 Material::mainTextureScale() const {
    return Vec2(TextureTransform());
}

void Material::setMainTextureScale(Vec2 scale) {
    // The offset is read before `SetVector` resets the property, so it survives the change of
    // scale.
    SetVector(kPropertyTextureTransform, Vec4(scale, mainTextureOffset()));
}

Vec2 Material::mainTextureOffset() const {
    const Vec4 transform = TextureTransform();
    return {transform.z, transform.w};
}

void Material::setMainTextureOffset(Vec2 offset) {
    SetVector(kPropertyTextureTransform, Vec4(mainTextureScale(), offset));
}

}
