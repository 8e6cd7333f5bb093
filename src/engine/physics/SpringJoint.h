#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Joint;

namespace Engine {

class RigidBody;

/// While enabled, pulls the body on its object towards a point of another body. It is slack while either body is off,
/// or its own is kinematic.
class SpringJoint final : public Component {
public:
    RigidBody* connectedBody() const { return _connectedBody; }
    void setConnectedBody(RigidBody* body);
    /// In the space of the connected body's object.
    Vec2 connectedAnchor() const { return _connectedAnchor; }
    void setConnectedAnchor(Vec2 anchor) { _connectedAnchor = anchor; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void BeforeStep();
    void Disconnect();

    Handle<RigidBody> _connectedBody;
    Vec2 _connectedAnchor{0.0f};
    float _distance = 0.0f;      ///< Its length at rest.
    float _frequency = 1.0f;     ///< Swings a second, whatever the mass.
    float _dampingRatio = 0.0f;  ///< At 1 it just fails to overshoot.

    Handle<RigidBody> _body;
    b2Joint* _simulated = nullptr;
    Vec2 _simulatedAnchor{0.0f};

    BOOST_DESCRIBE_CLASS(SpringJoint, (Component), (), (),
                         (_connectedBody, _connectedAnchor, _distance, _frequency, _dampingRatio))
};

}
