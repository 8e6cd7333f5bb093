#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/configurations/GameplayConfigurations.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

class SwitchVine;

/// An orb between two vines. A touch bursts it and triggers its target, and the vines draw back. A toggle switch grows
/// again at the next touch, which triggers the target once more.
class SwitchElement final : public Configured<Configurations::SwitchConfiguration>,
                            public IStateProvider,
                            public INotifyLevelReset {
public:
    struct SwitchState {
        bool triggered = false;

        BOOST_DESCRIBE_CLASS(SwitchState, (), (triggered), (), ())
    };

    bool IsTriggered() const { return _triggered; }
    /// How much of each vine is shown, from 0 to 1.
    float vineDelta() const { return _vineDelta; }

    void SetState(const State& state) override;
    State GetState() const override { return SwitchState{_triggered}; }
    void OnLevelReset() override;

    bool CanRemove() const override { return true; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;

private:
    void OnSpawn() override;
    void OnDisable() override { _target = nullptr; }
    void OnTriggerEnter(Engine::Collider& other) override;
    bool IsToggleSwitch() const { return config() && config()->IsToggleSwitch(); }
    void UpdateVines();

    Engine::Handle<Engine::SkeletonAnimation> _animation;  ///< The orb.
    Engine::Handle<ThemeRenderer> _themeRenderer;
    Engine::Handle<AnimationController> _particles;
    Engine::Handle<Engine::SpriteRenderer> _ring;  ///< Marks a toggle switch, whose orb is gone half of the time.
    Engine::Handle<SwitchVine> _vine1;
    Engine::Handle<SwitchVine> _vine2;
    Engine::Handle<Engine::Transform> _p1;  ///< Where the vines meet the orb.
    Engine::Handle<Engine::Transform> _p2;
    Level::ElementReference _triggerTarget;
    float _p0X = 0.0f;  ///< The roots of the vines.
    float _p0Y = -1.0f;
    float _p3X = 0.0f;
    float _p3Y = 1.0f;
    float _orbRotation = 0.0f;

    Engine::Handle<ISwitchTriggerable> _target;
    bool _triggered = false;
    float _vineDelta = 1.0f;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _triggerTarget, _p0X, _p0Y, _p3X, _p3Y, _orbRotation)
    BOOST_DESCRIBE_CLASS(SwitchElement, (AbstractElement), (), (),
                         (_animation, _themeRenderer, _particles, _ring, _vine1, _vine2, _p1, _p2))
};

}
