#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Tween.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Skeleton {
class SkeletonEyeball;
}

namespace Pelmo::Game {
class Player;
class ThemeRenderer;
class ViewportCollider2D;
}

namespace Pelmo::Game::Elements {

/// An ambush worm in a wall. It wakes when the player comes into its view, decides once, a moment later, whether it can
/// reach, and then either lunges or sinks back. The whole element slides out along its up axis while inverse kinematics
/// bends the head towards the player. On the map a tap wakes it.
class BobbitElement final : public AbstractElement,
                            public ITriggerListener,
                            public IRequiresUpdate,
                            public INotifyLevelReset {
public:
    enum class State { Idle, Triggered, Attacking, Cooldown };

    State state() const { return _state; }
    /// How far it is out, from 0 to 1.
    float lerpAmount() const { return _lerpAmount; }
    void setLerpAmount(float amount) { _lerpAmount = amount; }

    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;
    void Step(float deltaTime, float maxY) override;
    void OnLevelReset() override;

    void TriggerEnter2D(Trigger& /*sender*/, Engine::Collider& /*other*/) override { _triggered = true; }
    void TriggerExit2D(Trigger& /*sender*/, Engine::Collider& /*other*/) override { _triggered = false; }

private:
    /// Where it points its head and its eye in this frame while it has no prey.
    struct Gaze {
        float restAngle;
        Engine::Vec2 eyeTarget;
    };

    void OnSpawn() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    Engine::Routine RoutineWakeUp();
    Engine::Routine RoutineTap();
    void StepIdle(Gaze& gaze);
    void StepMap(Gaze& gaze);
    void StepHunt(const Player& player, Engine::Vec2 direction, Gaze& gaze);
    void StepReach(float restAngle, float deltaTime);
    bool IsAiming() const { return _state == State::Triggered || _state == State::Attacking; }
    float AttackDistance() const;

    bool Validate(Engine::Vec2 start, Engine::Vec2 end) const;
    bool CanReach(Engine::Vec2 direction) const;

    void WakeUp();
    void Attack(float distance);
    void StartCooldownAnimation();
    void HandleAttackComplete();
    void SetIdle();
    /// Snaps the jaws shut, and returns how long that takes.
    float PlayBite();
    /// Replaces the running tween of `lerpAmount`.
    Engine::Tween Extend(float amount, float duration, Engine::Ease ease);

    float _bodyLength = 3.4f;  ///< The longest reach.
    float _maxAngle = 55.0f;   ///< Degrees to either side of its axis.
    float _detectRadius = 5.0f;
    Engine::LayerMask _hitTestLayers;
    Engine::Handle<Engine::SkeletonAnimation> _animation;
    Engine::Handle<Skeleton::SkeletonEyeball> _eyeball;
    Engine::Handle<Engine::Transform> _IKTarget;
    Engine::Handle<ViewportCollider2D> _viewCone;
    Engine::Handle<Engine::Transform> _tip;
    Engine::Handle<AnimationController> _animationBlink;
    Engine::Handle<ThemeRenderer> _themeRenderer;
    Engine::Handle<ThemeRenderer> _themeRendererBlink;
    Engine::Handle<Engine::Collider> _deathTrigger;

    Engine::Handle<Engine::RigidBody> _rigidBody;
    State _state = State::Idle;
    float _lerpAmount = 0.0f;
    bool _triggered = false;    ///< Something is in its view.
    float _triggerTime = 0.0f;  ///< The world time of the decision.
    float _IKAngle = 0.0f;
    float _IKAngleVel = 0.0f;
    Engine::Vec2 _positionStart{0.0f};
    Engine::Vec2 _positionAttack{0.0f};
    Engine::Vec2 _lastPlayerDirection{0.0f};
    int _layerPlayer = 0;
    double _lastIdleTime = 0.0;  ///< No fidget starts before this game time.

    BOOST_DESCRIBE_CLASS(BobbitElement, (AbstractElement), (), (),
                         (_bodyLength, _maxAngle, _detectRadius, _hitTestLayers, _animation, _eyeball, _IKTarget,
                          _viewCone, _tip, _animationBlink, _themeRenderer, _themeRendererBlink, _deathTrigger))
};

}
