/*
 * Keeps properties in a plain list that is searched from the front, with one entry for each id.
 * The setters all go through `Reset`, which finds or adds the entry and empties it, so a property
 * holds only what was set last.
 */
#include "engine/graphics/PropertyBlock.h"

#include "engine/graphics/Texture.h"

namespace Engine {

Vec4 PropertyBlock::Property::ValueAt(std::size_t instance) const {
    if (instance < vectors.size()) return vectors[instance];
    if (instance < floats.size()) return {floats[instance], 0.0f, 0.0f, 0.0f};
    // Past the end of an array this is zero, because `Reset` cleared it before the array was set.
    return value;
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
    Reset(id).value.x = value;
}

void PropertyBlock::SetVector(PropertyId id, const Vec4& value) {
    Reset(id).value = value;
}

void PropertyBlock::SetTexture(PropertyId id, Texture* texture) {
    Reset(id).texture = texture;
}

void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) {
    Reset(id).floats = values;
}

void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vec4> values) {
    Reset(id).vectors = values;
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->value : Vec4(0.0f);
}

Texture* PropertyBlock::GetTexture(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->texture.get() : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const {
    for (const Property& property : _properties) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

// After a vector (1, 2, 3, 4), setting the float 5 leaves (5, 0, 0, 0). Adding an entry may move
// the list, which ends pointers from `Find`.
PropertyBlock::Property& PropertyBlock::Reset(PropertyId id) {
    for (Property& property : _properties) {
        if (property.id == id) return property = {id};
    }
    return _properties.emplace_back(Property{id});
}

}
