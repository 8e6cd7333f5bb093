#pragma once

#include "engine/scene/Component.h"

namespace Pelmo::Game {

class ITriggerListener;

/// Relays the trigger contacts of its own object to a listener on another, and to events.
class Trigger final : public Engine::Component {
public:
    using TriggerEvent = Engine::Event<Trigger&, Engine::Collider&>;

    /// From an entering contact to the next leaving one; it does not count colliders.
    bool IsTriggered() const { return _triggered; }

    TriggerEvent EventTriggerEnter;
    TriggerEvent EventTriggerStay;
    TriggerEvent EventTriggerExit;

private:
    void OnWake() override;
    void OnDisable() override { _triggered = false; }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Handle<Engine::SceneObject> _listenerTarget;

    Engine::Handle<ITriggerListener> _listener;
    bool _triggered = false;

    BOOST_DESCRIBE_CLASS(Trigger, (Engine::Component), (), (), (_listenerTarget))
};

}
