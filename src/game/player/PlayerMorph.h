#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class RigidBody;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {

class MetaballCircleDisplay;

/// The fins of the creature, and of a guide: they sprout while it holds a double-jump token and turn with its aim or
/// its flight, and in the exit they become the limbs that it swims with.
class PlayerMorph final : public Engine::Component {
public:
    enum class State { Hidden, DoubleJump, Exit };
    enum class DoubleJumpState { Hidden, Hiding, Releasing, Revealing, Pulling };

    State state() const { return _state; }
    DoubleJumpState doubleJumpState() const { return _doubleJumpState; }
    /// Whether they always point along the flight when there is no aim.
    bool LockRotationToVelocity() const { return _lockRotationToVelocity; }
    void SetLockRotationToVelocity(bool lock) { _lockRotationToVelocity = lock; }

    void ShowDoubleJump();
    /// With `force`, at once.
    void Hide(bool force);
    /// Returns how long the change of shape takes.
    float ShowMorph(bool force);
    /// One stroke.
    void ShowSwim();
    /// Once a frame.
    void SetPull(float pull, Engine::Vec2 direction, bool grabbed, bool hasInput);
    void SmoothDampRotation(Engine::Vec2 targetDirection, float smoothTime);

private:
    void OnUpdate() override;

    AnimationController& animation();
    void SetFinColor(const Engine::Vec4& color);
    void SetRotation(float degrees);
    Engine::Routine RoutineReveal();
    Engine::Routine RoutineHide();

    Engine::Handle<Engine::RigidBody> _rigidBody;
    Engine::Handle<MetaballCircleDisplay> _fin1;
    Engine::Handle<MetaballCircleDisplay> _fin2;
    float _blendSpeed = 3.0f;
    bool _alwaysBlendRotation = false;  ///< They turn to the aim even with no finger down.

    bool _lockRotationToVelocity = false;
    State _state = State::Hidden;
    DoubleJumpState _doubleJumpState = DoubleJumpState::Hidden;
    bool _revealed = false;
    bool _wasGrabbed = false;
    float _targetPull = 0.0f;
    float _lockedRotation = 0.0f;
    float _dampVelocity = 0.0f;

    BOOST_DESCRIBE_CLASS(PlayerMorph, (Component), (), (),
                         (_rigidBody, _fin1, _fin2, _blendSpeed, _alwaysBlendRotation))
};

}
