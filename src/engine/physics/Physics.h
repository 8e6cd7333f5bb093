#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;

/// Which colliders a query sees; a `LayerMask` converts to one.
struct ContactFilter {
    ContactFilter(LayerMask mask = LayerMask::All(), bool withTriggers = true) : layers(mask), triggers(withTriggers) {}

    LayerMask layers;
    bool triggers;
};

/// The first touch of a cast on one collider.
struct CastHit {
    Collider* collider = nullptr;
    Vec2 point{0.0f};   ///< On the collider.
    Vec2 normal{0.0f};  ///< Out of the collider.
    float distance = 0.0f;
};

/// Questions about the enabled colliders, as they stand now. None allocates. Those that take a buffer return the part
/// of it that they filled, with each collider once: overlaps in the order of enabling, casts nearest first.
/// A cast that starts on a collider hits it at distance 0; one with no direction or no length hits nothing.
namespace Physics {

inline constexpr Vec2 kGravity{0.0f, -9.81f};
inline constexpr float kUnlimited = 1e5f;

std::span<Collider*> OverlapCircle(Vec2 centre, float radius, ContactFilter filter, std::span<Collider*> results);
std::span<Collider*> OverlapBox(Vec2 centre, Vec2 size, float degrees, ContactFilter filter,
                                std::span<Collider*> results);
/// Null when the point is in none.
Collider* OverlapPoint(Vec2 point, ContactFilter filter);

std::span<CastHit> CircleCast(Vec2 start, float radius, Vec2 direction, float distance, ContactFilter filter,
                              std::span<CastHit> results);
/// The nearest hit.
std::optional<CastHit> CircleCast(Vec2 start, float radius, Vec2 direction, float distance, ContactFilter filter);

inline std::span<CastHit> Raycast(Vec2 start, Vec2 direction, float distance, ContactFilter filter,
                                  std::span<CastHit> results) {
    return CircleCast(start, 0.0f, direction, distance, filter, results);
}

inline std::optional<CastHit> Raycast(Vec2 start, Vec2 direction, float distance, ContactFilter filter) {
    return CircleCast(start, 0.0f, direction, distance, filter);
}

inline std::optional<CastHit> Linecast(Vec2 from, Vec2 to, ContactFilter filter) {
    return Raycast(from, to - from, glm::distance(from, to), filter);
}

}

}
