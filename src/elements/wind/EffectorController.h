#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Pelmo::Game {

class IEffector;

/// Knows the level's force fields, so that a double jump can switch them all off until the player next touches
/// something.
class EffectorController final : public Engine::Component {
public:
    /// Null in a scene that has none.
    static Engine::Handle<EffectorController> instance() { return _instance; }

    /// Adding one twice does nothing.
    void AddEffector(IEffector& effector);
    void RemoveEffector(IEffector& effector);
    void DisableAllEfectors() { ToggleAll(true); }
    void RestoreAll() { ToggleAll(false); }

private:
    void OnWake() override { _instance = this; }
    void ToggleAll(bool disabled);

    static inline Engine::Handle<EffectorController> _instance;

    std::vector<Engine::Handle<IEffector>> _effectors;

    BOOST_DESCRIBE_CLASS(EffectorController, (Component), (), (), ())
};

}
