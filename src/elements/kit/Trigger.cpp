/*
 * Passes each contact first to the listener, which is looked up once on waking, and then to the
 * event's subscribers.
 */
#include "elements/kit/Trigger.h"

#include "engine/data/Register.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {

ENGINE_REGISTER(Trigger, "Trigger");

void Trigger::OnWake() {
    if (_listenerTarget) _listener = _listenerTarget->GetComponent<ITriggerListener>();
}

void Trigger::OnTriggerEnter(Engine::Collider& other) {
    // The flag changes between the two calls, so IsTriggered still gives its former value inside
    // the listener and the new one inside event handlers.
    if (_listener) _listener->TriggerEnter2D(*this, other);
    _triggered = true;
    EventTriggerEnter(*this, other);
}

void Trigger::OnTriggerStay(Engine::Collider& other) {
    if (_listener) _listener->TriggerStay2D(*this, other);
    EventTriggerStay(*this, other);
}

void Trigger::OnTriggerExit(Engine::Collider& other) {
    if (_listener) _listener->TriggerExit2D(*this, other);
    _triggered = false;
    EventTriggerExit(*this, other);
}

}
