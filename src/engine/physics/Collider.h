#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsMaterial;
class RigidBody;

/// Two solid colliders in touch, as one of them is told.
struct Collision {
    Collider& collider;  ///< The other one.
    Vec2 point;
    Vec2 normal;            ///< From the other towards this one.
    Vec2 relativeVelocity;  ///< The other's as seen from this one; at an enter, from before the impact.
};

/// A shape on a scene object, which follows its world pose and scale and may change in any frame. It moves with the
/// nearest `RigidBody` on or above its object, and needs none. A solid one stops dynamic bodies; a trigger only reports
/// the colliders that overlap it, whether or not anything has a body. Both sides hear of a contact, on their own
/// objects. One that is switched off hears no more, while its partners get their exit at the next step.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { Change(_isTrigger, trigger); }
    Vec2 offset() const { return _offset; }
    void setOffset(Vec2 offset) { Change(_offset, offset); }
    void setMaterial(PhysicsMaterial* material);

    /// Null when it has none.
    RigidBody* attachedBody() const;
    /// In the world. These two also answer for a collider that is off.
    Rect bounds();
    bool OverlapsPoint(Vec2 point);

    /// In the world, as it is now. Valid until the collider changes.
    Shape shape();

    void OnFieldsChanged() override { _changed = true; }

protected:
    template <class T>
    void Change(T& field, const T& value) {
        _changed = _changed || field != value;
        field = value;
    }
    void Change(std::vector<Vec2>& field, std::span<const Vec2> value);

private:
    friend class Contacts;
    friend class PhysicsWorld;

    /// Fills `points` in the object's own space. The answer's radius is in world units, given the object's `scale`.
    virtual Shape Describe(std::vector<Vec2>& points, float scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void Reshape(const Affine& pose);
    void BeforeStep();
    void BuildFixtures();
    void DestroyFixtures();

    bool _isTrigger = false;
    Vec2 _offset{0.0f};
    Handle<PhysicsMaterial> _material;

    Handle<RigidBody> _body;
    Affine _pose;  ///< From the object's space to `_path`'s.
    std::vector<Vec2> _path;
    Shape _shape;
    Rect _pathBounds;
    Rect _bounds;
    int _layer = 0;
    std::uint32_t _transformVersion = 0;
    std::uint32_t _serial = 0;  ///< New at each enabling and zero while off: it orders and tells apart contacts.
    bool _changed = true;
    bool _moved = true;  ///< Since triggers were last looked for.
    bool _fixturesStale = true;

    b2Body* _stand = nullptr;  ///< Carries the fixtures of a solid collider that has no body.
    std::vector<b2Fixture*> _fixtures;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), (_isTrigger, _offset, _material))
};

/// Under an uneven scale it takes the larger.
class CircleCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void setRadius(float radius) { Change(_radius, radius); }

private:
    Shape Describe(std::vector<Vec2>& points, float scale) const override;

    float _radius = 0.5f;

    BOOST_DESCRIBE_CLASS(CircleCollider, (Collider), (), (), (_radius))
};

/// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    Vec2 size() const { return _size; }
    void setSize(Vec2 size) { Change(_size, size); }

private:
    Shape Describe(std::vector<Vec2>& points, float scale) const override;

    Vec2 _size{1.0f};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (_size))
};

/// A polyline that is met from either side.
class EdgeCollider final : public Collider {
public:
    std::span<const Vec2> points() const { return _points; }
    void setPoints(std::span<const Vec2> points) { Change(_points, points); }
    /// Half its thickness, in world units whatever the scale.
    float edgeRadius() const { return _edgeRadius; }
    void setEdgeRadius(float radius) { Change(_edgeRadius, radius); }

private:
    Shape Describe(std::vector<Vec2>& points, float scale) const override;

    std::vector<Vec2> _points;
    float _edgeRadius = 0.0f;

    BOOST_DESCRIBE_CLASS(EdgeCollider, (Collider), (), (), (_points, _edgeRadius))
};

/// The area within an outline, which may be concave and run either way round.
class PolygonCollider final : public Collider {
public:
    std::span<const Vec2> points() const { return _points; }
    void setPoints(std::span<const Vec2> points) { Change(_points, points); }

private:
    Shape Describe(std::vector<Vec2>& points, float scale) const override;

    std::vector<Vec2> _points;

    BOOST_DESCRIBE_CLASS(PolygonCollider, (Collider), (), (), (_points))
};

}
