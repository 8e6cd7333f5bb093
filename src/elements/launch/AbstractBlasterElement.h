#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "game/level/AbstractElement.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game::Elements {

/// The base of the holds that swallow the player and shoot it out along their barrel: at the end of a touch, or by
/// themselves. They take no other creature. An override of `OnSpawn` or `Step` calls this one first.
class AbstractBlasterElement : public AbstractElement, public SingleGrabbable, public IRequiresUpdate {
public:
    /// Seconds after a shot in which it takes nobody.
    static constexpr float kActiveTimeout = 0.15f;

    Engine::RigidBody* rigidBody() const override { return _blaster; }
    Engine::Vec3 jumpFromPosition() const override;
    Engine::Vec2 anchorPosition() const override;
    bool showPlayerPull() const override { return false; }
    bool freezePlayer() const override { return true; }
    bool OnEnter(Jumper& jumper) override;

    virtual Engine::Vec2 GetLaunchDirection() const;

    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;

protected:
    void OnSpawn() override;
    bool CanHold(const Jumper& jumper) const override;

    Engine::Transform& barrel() const { return *_container; }

    PELMO_DYNAMIC_FIELDS(AbstractElement, _force, _autoFire, _autoFireDelay)

private:
    void Rest();
    void ReadFinger();
    void PlayRigs(std::string_view clip) const;
    void SetForegroundDepth(float depth) const;
    Engine::Routine Enter();
    Engine::Routine Squeeze();
    Engine::Routine Fire();

    Engine::Handle<Engine::SkeletonAnimation> _animationForeground;
    Engine::Handle<Engine::SkeletonAnimation> _animationBackground;
    Engine::Handle<Engine::Transform> _container;  ///< The barrel, a child of the body.
    Engine::Handle<Engine::RigidBody> _blaster;
    Engine::Handle<AnimationController> _particles;
    Engine::Handle<AnimationController> _particlesDirection;
    float _force = 4.0f;
    bool _autoFire = false;
    float _autoFireDelay = 0.2f;

    // World times.
    float _lastActiveTime = 0.0f;
    float _autoFireTriggerTime = 0.0f;
    bool _active = false;   ///< It holds the player.
    bool _entered = false;  ///< And has finished swallowing.
    bool _mouseDown = false;

    BOOST_DESCRIBE_CLASS(AbstractBlasterElement, (AbstractElement), (), (),
                         (_animationForeground, _animationBackground, _container, _blaster, _particles,
                          _particlesDirection, _force, _autoFire, _autoFireDelay))
};

}
