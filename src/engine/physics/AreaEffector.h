#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A force field: while enabled, it pushes and slows the dynamic bodies that overlap the trigger on its object.
class AreaEffector final : public Component {
public:
    /// Degrees in the world, anticlockwise from +x.
    float forceAngle() const { return _forceAngle; }
    void setForceAngle(float degrees) { _forceAngle = degrees; }
    float forceMagnitude() const { return _forceMagnitude; }
    void setForceMagnitude(float force) { _forceMagnitude = force; }
    /// Added to a body's own.
    float drag() const { return _drag; }
    void setDrag(float drag) { _drag = drag; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Push(Collider& inside) const;

    float _forceAngle = 0.0f;
    float _forceMagnitude = 0.0f;
    float _drag = 0.0f;

    BOOST_DESCRIBE_CLASS(AreaEffector, (Component), (), (), (_forceAngle, _forceMagnitude, _drag))
};

}
