/*
 * Passes each trigger on to at most two targets and flips a flag of its own. The flag is saved and
 * restored but does not steer the targets, and SetState changes it without triggering them.
 */
#include "elements/switches/MultiTargetElement.h"

#include "game/level/RegisterState.h"
#include "game/level/SpawnSettings.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(MultiTargetElement, "MultiTargetElement");
PELMO_REGISTER_STATE(MultiTargetElement::MultiTargetState, "Pelmo.Game.Elements.MultiTargetElement+MultiTargetState");

void MultiTargetElement::Trigger() {
    // Sets the guard and reads its old value in one step. If two relays target each other, the
    // second call to the first ends here instead of recursing without end.
    if (std::exchange(_relaying, true)) return;
    _triggered = !_triggered;
    if (_target1) _target1->Trigger();
    if (_target2) _target2->Trigger();
    _relaying = false;
}

void MultiTargetElement::SetState(const State& state) {
    const auto* stored = state.As<MultiTargetState>();
    _triggered = stored ? stored->triggered : _startsOpen;
}

void MultiTargetElement::OnLevelReset() {
    SetState(settings()->lastState());
}

Engine::Rect MultiTargetElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                      const Configurations::ElementConfiguration&) const {
    return SquareBounds(0.185f);
}

void MultiTargetElement::OnSpawn() {
    EnsureId();
    _relaying = false;
    _target1 = Resolve<ISwitchTriggerable>(_triggerTarget1);
    _target2 = Resolve<ISwitchTriggerable>(_triggerTarget2);
}

}
