#pragma once

#include <vector>

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Engine {
class RigidBody;
class Template;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game::Elements {

/// A barrier of vines that each trigger opens or closes. It blocks, or stops blocking, at once; the vines follow.
class DoorElement final : public AbstractElement,
                          public ISwitchTriggerable,
                          public IStateProvider,
                          public INotifyLevelReset {
public:
    struct DoorState {
        bool triggered = false;  ///< Open.

        BOOST_DESCRIBE_CLASS(DoorState, (), (triggered), (), ())
    };

    bool IsOpen() const { return _triggered; }

    void Trigger() override;
    void SetState(const State& state) override;
    State GetState() const override { return DoorState{_triggered}; }
    void OnLevelReset() override;

    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;
    void SetOpen(bool open);

    Engine::Handle<Engine::RigidBody> _rigidBody;
    /// Each has the clip "Open", and at least two children, which are coloured from dark to light.
    std::vector<Engine::Handle<Engine::Template>> _vineTemplates;
    bool _startsOpen = false;
    int _type = 0;  ///< Which of those templates.
    float _speed = 1.0f;

    Engine::Handle<AnimationController> _vines;
    bool _triggered = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _startsOpen, _type, _speed)
    BOOST_DESCRIBE_CLASS(DoorElement, (AbstractElement), (), (), (_rigidBody, _vineTemplates))
};

}
