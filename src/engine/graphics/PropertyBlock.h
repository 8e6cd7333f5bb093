#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// The name of a shader property, hashed while compiling: `constexpr PropertyId kAlpha("_Alpha");`.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001b3U;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325U;  // FNV-1a.
};

/// Properties that the engine itself reads. The first two travel in the vertices, so they never split a batch.
inline constexpr PropertyId kPropertyColor("_Color");
inline constexpr PropertyId kPropertyColorRow("_ColorRow");
inline constexpr PropertyId kPropertyMainTexture("_MainTex");
inline constexpr PropertyId kPropertyTextureTransform("_MainTex_ST");

/// Shader properties by name. A shader takes each from the draw's block, else from the material, else from the globals.
class PropertyBlock {
public:
    struct Property {
        bool IsArray() const { return !floats.empty() || !vectors.empty(); }
        /// An array reads as zero beyond its end.
        Vec4 ValueAt(std::size_t instance) const;

        PropertyId id;
        Vec4 value{0.0f};
        Handle<Texture> texture;
        std::span<const float> floats;
        std::span<const Vec4> vectors;
    };

    void Clear() { _properties.clear(); }
    void Set(const Property& property) { Reset(property.id) = property; }
    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, const Vec4& value);
    void SetColor(PropertyId id, const Color& value) { SetVector(id, value); }
    void SetTexture(PropertyId id, Texture* texture);
    /// One value for each instance of an instanced draw. The values are not copied until the draw is asked for.
    void SetFloatArray(PropertyId id, std::span<const float> values);
    void SetVectorArray(PropertyId id, std::span<const Vec4> values);

    /// Zero, or null, for a property that is not set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;

    const Property* Find(PropertyId id) const;
    std::span<const Property> properties() const { return _properties; }

private:
    Property& Reset(PropertyId id);

    std::vector<Property> _properties;
};

}
