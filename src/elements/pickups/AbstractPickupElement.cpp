/*
 * Ties a pickup's collected flag to the world clock. `Collect` notes the time, `GetState` stores
 * it, and `SetState` compares it with the clock to tell whether the pickup was already taken at
 * the moment restored.
 */
#include "elements/pickups/AbstractPickupElement.h"

#include "game/IGameEnvironment.h"
#include "game/level/RegisterState.h"

namespace Pelmo::Game::Elements {

PELMO_REGISTER_STATE(AbstractPickupElement::PickupState, "Pelmo.Game.Elements.AbstractPickupElement+PickupState");

void AbstractPickupElement::SetState(const State& state) {
    const auto* stored = state.As<PickupState>();
    // A pickup taken at 12 stays collected when the clock is set back to 15 or to exactly 12, but
    // returns at 10. An empty state also leads to `Restore`.
    _collected = stored && WorldTime() >= stored->collectTime;
    if (_collected) {
        _collectTime = stored->collectTime;
    } else {
        Restore();
    }
}

State AbstractPickupElement::GetState() const {
    return _collected ? PickupState{_collectTime} : State();
}

void AbstractPickupElement::Collect() {
    _collected = true;
    _collectTime = WorldTime();
}

float AbstractPickupElement::WorldTime() const {
    return environment() ? environment()->worldTime() : 0.0f;
}

}
