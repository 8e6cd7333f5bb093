#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game::Elements {

/// An unseen relay, through which one switch works two targets. They keep and restore their own states.
class MultiTargetElement final : public AbstractElement,
                                 public ISwitchTriggerable,
                                 public IStateProvider,
                                 public INotifyLevelReset {
public:
    struct MultiTargetState {
        bool triggered = false;

        BOOST_DESCRIBE_CLASS(MultiTargetState, (), (triggered), (), ())
    };

    /// A trigger that comes back to it through its own targets is dropped.
    void Trigger() override;
    void SetState(const State& state) override;
    State GetState() const override { return MultiTargetState{_triggered}; }
    void OnLevelReset() override;

    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;

    bool _startsOpen = false;
    Level::ElementReference _triggerTarget1;
    Level::ElementReference _triggerTarget2;

    bool _triggered = false;
    bool _relaying = false;
    Engine::Handle<ISwitchTriggerable> _target1;
    Engine::Handle<ISwitchTriggerable> _target2;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _startsOpen, _triggerTarget1, _triggerTarget2)
    BOOST_DESCRIBE_CLASS(MultiTargetElement, (AbstractElement), (), (), ())
};

}
