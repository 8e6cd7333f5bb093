#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

class Reader;

/// Every scene object is on one layer; cameras, physics queries and the collision matrix choose by it.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;

/// A name gets its number when it is first used, so numbers are never stored. Throws `Error` when all are taken.
int FromName(std::string_view name);
std::string_view NameOf(int layer);

}

/// A set of layers. Content writes it as a list of names, or as "All".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u}; }
    static LayerMask Of(std::string_view name) { return Of(Layers::FromName(name)); }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Reader& reader);
};

}
