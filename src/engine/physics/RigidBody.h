#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

/// Moves its object, and the colliders on and below it, by physics. Bodies never spin: rotation and scale stay the
/// transform's. Between steps the transform shows the body on its way from the last step's position to `position()`.
/// Moving the transform by hand puts the body there at once. Values that are not finite throw `Error`.
class RigidBody final : public Component {
public:
    /// As of the last step, so ahead of the transform by up to a step.
    Vec2 position();
    void setPosition(Vec2 position);
    /// Travels there during the next step, carrying along what hangs on it, and stops.
    void MovePosition(Vec2 position);

    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity);
    /// Acts throughout the next step.
    void AddForce(Vec2 force);
    /// Changes the velocity now.
    void AddImpulse(Vec2 impulse);

    /// A kinematic body keeps its velocity whatever it meets, and ignores gravity, forces and impulses.
    bool IsKinematic() const { return _kinematic; }
    void SetIsKinematic(bool kinematic) { _kinematic = kinematic; }
    bool IsSleeping() const;

    float mass() const { return std::max(_mass, kLeastMass); }
    void setMass(float mass) { _mass = mass; }
    float gravityScale() const { return _gravityScale; }
    void setGravityScale(float scale) { _gravityScale = scale; }
    /// The share of its speed that it loses in a second, roughly.
    float drag() const { return _drag; }
    void setDrag(float drag) { _drag = drag; }

private:
    friend class AreaEffector;
    friend class Collider;
    friend class PhysicsWorld;
    friend class SpringJoint;

    static constexpr float kLeastMass = 0.0001f;

    void OnEnable() override;
    void OnDisable() override;

    void FollowTransform();
    void Teleport(Vec2 position);
    void BeforeStep();
    void AfterStep();
    void Interpolate(float fraction);
    void Show(Vec2 position);

    bool _kinematic = false;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;

    b2Body* _simulated = nullptr;  ///< Only while enabled.
    Vec2 _position{0.0f};
    Vec2 _previous{0.0f};  ///< Before the last step.
    Vec2 _shown{0.0f};     ///< What the transform was last given; anything else there is somebody's move.
    Vec2 _velocity{0.0f};
    Vec2 _force{0.0f};
    float _fieldDrag = 0.0f;  ///< Added by force fields, for one step.
    std::optional<Vec2> _destination;
    bool _teleported = false;

    BOOST_DESCRIBE_CLASS(RigidBody, (Component), (), (), (_kinematic, _mass, _gravityScale, _drag))
};

}
