/*
 * Answers overlap and cast queries from the list of colliders in `PhysicsWorld`, without asking
 * Box2D. Each query describes itself as a `Shape` over points on the stack, `ForEachNear` discards
 * colliders by layer, trigger and bounds, and `Shape` makes the exact test. Results go straight
 * into the caller's buffer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

/// Calls `visit` for each collider that passes the filter and comes near the shape.
template <class Visit>
void ForEachNear(const Shape& shape, ContactFilter filter, Visit visit) {
    // A level ray has bounds of no height; the margin gives them some.
    const Rect area = shape.bounds().Expanded(b2_linearSlop);
    for (Collider* collider : World::Get<PhysicsWorld>().colliders()) {
        if (!filter.layers.Contains(collider->object().layer()) || (collider->IsTrigger() && !filter.triggers))
            continue;
        if (area.Overlaps(collider->bounds())) visit(*collider);
    }
}

std::span<Collider*> Overlap(const Shape& shape, ContactFilter filter, std::span<Collider*> results) {
    std::size_t count = 0;
    ForEachNear(shape, filter, [&](Collider& collider) {
        // Once the buffer is full, the exact test is skipped and later colliders are dropped,
        // however close they are.
        if (count < results.size() && collider.shape().Overlaps(shape)) results[count++] = &collider;
    });
    return results.first(count);
}

}

std::span<Collider*> OverlapCircle(Vec2 centre, float radius, ContactFilter filter, std::span<Collider*> results) {
    return Overlap({.points = {&centre, 1}, .radius = std::max(radius, 0.0f)}, filter, results);
}

std::span<Collider*> OverlapBox(Vec2 centre, Vec2 size, float degrees, ContactFilter filter,
                                std::span<Collider*> results) {
    // Half the size, because the corners below are at -1 and 1. A size of (4, 2) at (10, 0),
    // unturned, spans (8, -1) to (12, 1).
    const Affine box = Affine::From(centre, degrees, size * 0.5f);
    const Vec2 corners[] = {box.Point({-1, -1}), box.Point({1, -1}), box.Point({1, 1}), box.Point({-1, 1})};
    return Overlap({.points = corners, .filled = true}, filter, results);
}

Collider* OverlapPoint(Vec2 point, ContactFilter filter) {
    Collider* found = nullptr;
    // With room for one, the first enabled collider that holds the point wins; `found` stays null
    // if nothing is written.
    OverlapCircle(point, 0.0f, filter, {&found, 1});
    return found;
}

std::span<CastHit> CircleCast(Vec2 start, float radius, Vec2 direction, float distance, ContactFilter filter,
                              std::span<CastHit> results) {
    direction = Normalized(direction);
    // Written as a negation so that a NaN distance is turned away too.
    if (direction == Vec2(0.0f) || !(distance > 0.0f)) return {};
    // Keeps the far end of `way` finite when the distance is infinite.
    distance = std::min(distance, kUnlimited);
    radius = std::max(radius, 0.0f);

    std::size_t count = 0;
    const Vec2 way[] = {start, start + direction * distance};
    ForEachNear({.points = way, .radius = radius}, filter, [&](Collider& collider) {
        const auto impact = collider.shape().CastCircle(start, radius, direction, distance);
        if (!impact) return;
        // From the circle's centre at the impact back to the surface: centre (3, 0), normal (-1,
        // 0) and radius 0.5 give (3.5, 0).
        const Vec2 point = start + direction * impact->distance - impact->normal * radius;

        // Sinks in from the far end; when the buffer is full, the farthest drops out.
        std::size_t place = count;
        count = std::min(count + 1, results.size());
        // With room for two holding 2 and 5, a new 3 pushes the 5 out and lands in slot 1. Equal
        // distances keep the order of enabling.
        for (; place > 0 && results[place - 1].distance > impact->distance; --place) {
            if (place < count) results[place] = results[place - 1];
        }
        // `place` equals `count` when the buffer is full of nearer hits, or has no room at all.
        if (place < count) results[place] = {&collider, point, impact->normal, impact->distance};
    });
    return results.first(count);
}

std::optional<CastHit> CircleCast(Vec2 start, float radius, Vec2 direction, float distance, ContactFilter filter) {
    CastHit nearest;
    if (CircleCast(start, radius, direction, distance, filter, {&nearest, 1}).empty()) return std::nullopt;
    return nearest;
}

}
