/*
 * Turns each collider's description into a cleaned path in world axes, kept relative to its
 * carrier, and into Box2D fixtures when it is solid. Refresh compares the transform, layer and
 * fields with what was last used and calls Reshape only when the path itself must change;
 * BeforeStep then rebuilds stale fixtures. Fixtures hang on the attached body, or on a static
 * stand of the collider's own. Setters merely raise _changed, so the work waits until somebody
 * asks or a step comes.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Register.h"
#include "engine/physics/Fixtures.h"
#include "engine/physics/PhysicsAssets.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(CircleCollider, "CircleCollider");
ENGINE_REGISTER(BoxCollider, "BoxCollider");
ENGINE_REGISTER(EdgeCollider, "EdgeCollider");
ENGINE_REGISTER(PolygonCollider, "PolygonCollider");

namespace {

// Compares with a tolerance, so that rounding during shared travel does not cause a rebuild.
bool IsSamePose(const Affine& a, const Affine& b) {
    return IsNear(a.xAxis, b.xAxis) && IsNear(a.yAxis, b.yAxis) && IsNear(a.origin, b.origin);
}

/// Drops what Box2D cannot take: points on top of each other, and all of a shape that has no extent or is not finite.
void Clean(std::vector<Vec2>& path, const Shape& shape) {
    // Must be settled before points are dropped, or an edge shrunk to one point would pass for a
    // circle.
    const bool isCircle = path.size() == 1 && !shape.filled;
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) <= b2_linearSlop; };
    // This compares neighbours along the path, so a filled outline also needs its end checked
    // against its start.
    path.erase(std::unique(path.begin(), path.end(), coincide), path.end());
    while (shape.filled && path.size() > 1 && coincide(path.back(), path.front())) path.pop_back();

    const bool hasExtent = isCircle ? shape.radius > 0.0f : path.size() >= (shape.filled ? 3 : 2);
    if (!hasExtent || !IsSimulable(Vec2(shape.radius)) || !std::ranges::all_of(path, IsSimulable)) path.clear();
}

}

void Collider::setMaterial(PhysicsMaterial* material) {
    _material = material;
    _changed = true;
}

RigidBody* Collider::attachedBody() const {
    // Finds the body even if it is off; Refresh is what treats such a body as absent.
    return object().GetComponentInParent<RigidBody>();
}

Rect Collider::bounds() {
    Refresh();
    return _bounds;
}

bool Collider::OverlapsPoint(Vec2 point) {
    return shape().Overlaps({.points = {&point, 1}});
}

Shape Collider::shape() {
    Refresh();
    return _shape;
}

void Collider::Change(std::vector<Vec2>& field, std::span<const Vec2> value) {
    if (std::ranges::equal(field, value)) return;
    field.assign(value.begin(), value.end());
    _changed = true;
}

void Collider::OnEnable() {
    // Has Refresh look for the body again and reshape, which also rebuilds the fixtures that
    // OnDisable destroyed.
    _changed = true;
    _serial = World::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    DestroyFixtures();
    World::Get<PhysicsWorld>().Remove(*this);
    // Touches noted under the old serial stop holding from here on.
    _serial = 0;
}

void Collider::Refresh() {
    // The carrier is looked up under this flag alone, so whatever changes it must set the flag.
    if (_changed) {
        _body = attachedBody();
        if (_body && !_body->IsActiveAndEnabled()) _body = nullptr;
    }
    RigidBody* body = _body;
    const std::uint32_t version = transform().version();
    Vec2 origin = body ? body->position() : _shape.origin;

    // The path is kept relative to what carries it, so that mere travel never rebuilds it.
    if (_changed || version != _transformVersion || _layer != object().layer()) {
        _transformVersion = version;
        Affine pose = transform().matrix();
        // A position that cannot be simulated is ignored, and the last good origin stays.
        if (!body && IsSimulable(pose.origin)) origin = pose.origin;
        // With the body at (10, 0) and the collider at (11, 0) this leaves (1, 0), and still does
        // after both have moved by the same amount. Turning or scaling alters the axes and so does
        // reshape.
        pose.origin -= body ? body->transform().position2D() : origin;
        if (_changed || _layer != object().layer() || !IsSamePose(pose, _pose)) Reshape(pose);
    }
    // A reshape resets the origin but raises _moved, so it gets past this line and has its origin
    // and bounds set again.
    if (origin == _shape.origin && !_moved) return;
    _moved = true;
    _shape.origin = origin;
    _bounds = Rect::FromMinMax(origin + _pathBounds.min(), origin + _pathBounds.max());
}

void Collider::Reshape(const Affine& pose) {
    _pose = pose;
    _layer = object().layer();
    _changed = false;
    _moved = _fixturesStale = true;

    _path.clear();
    // The scale is the longer axis: axes of length 2 and 3 make a circle of radius 0.5 one of 1.5.
    _shape = Describe(_path, std::max(glm::length(pose.xAxis), glm::length(pose.yAxis)));
    for (Vec2& point : _path) point = pose.Point(point + _offset);
    Clean(_path, _shape);
    // The shape views the path without owning it, so this must follow the last change to the
    // path's size.
    _shape.points = _path;
    _pathBounds = _shape.bounds();
}

void Collider::BeforeStep() {
    Refresh();
    if (_fixturesStale) BuildFixtures();
    if (_stand && FromBox2D(_stand->GetPosition()) != _shape.origin) {
        // The angle stays zero because the path already holds the rotation. Sleeping bodies in
        // touch must be woken, or they would not notice the move.
        _stand->SetTransform(ToBox2D(_shape.origin), 0.0f);
        WakeNeighbours(*_stand);
    }
}

void Collider::BuildFixtures() {
    DestroyFixtures();
    _fixturesStale = false;
    // Comes after the old fixtures are gone, so a collider that turns into a trigger stops being
    // solid.
    if (_isTrigger || _path.empty()) return;

    if (!_body) {
        b2BodyDef definition;
        definition.position = ToBox2D(_shape.origin);
        _stand = World::Get<PhysicsWorld>().simulation().CreateBody(&definition);
    }
    b2FixtureDef surface;
    surface.friction = _material ? std::max(_material->friction, 0.0f) : PhysicsMaterial::kDefaultFriction;
    surface.restitution = _material ? _material->bounciness : 0.0f;
    // Lets Contacts find the collider from a fixture.
    surface.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    CreateFixtures(_stand ? *_stand : *_body->_simulated, _shape, surface, _fixtures);
}

void Collider::DestroyFixtures() {
    // Must come first, as the contacts that lead to the neighbours vanish with the fixtures.
    if (!_fixtures.empty()) WakeNeighbours(*_fixtures.front()->GetBody());
    if (_stand) {
        // Destroying a body frees its fixtures too, so they must not be destroyed one by one.
        _stand->GetWorld()->DestroyBody(std::exchange(_stand, nullptr));
    } else {
        for (b2Fixture* fixture : _fixtures) fixture->GetBody()->DestroyFixture(fixture);
    }
    _fixtures.clear();
}

Shape CircleCollider::Describe(std::vector<Vec2>& points, float scale) const {
    points.emplace_back(0.0f);
    return {.radius = _radius * scale};
}

Shape BoxCollider::Describe(std::vector<Vec2>& points, float /*scale*/) const {
    const Vec2 half = _size * 0.5f;
    points.assign({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    return {.filled = true};
}

Shape EdgeCollider::Describe(std::vector<Vec2>& points, float /*scale*/) const {
    // A lone point is left out, since Clean would take it for a circle.
    if (_points.size() > 1) points = _points;
    return {.radius = std::max(_edgeRadius, 0.0f)};
}

Shape PolygonCollider::Describe(std::vector<Vec2>& points, float /*scale*/) const {
    points = _points;
    return {.filled = true};
}

}
