#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Pelmo::Game {

class IGrabbable;
class Jumper;
class Player;

namespace Elements {
class ToggleGrabbable;
}

/// Counts the player's grabs and flips every spawned toggle at each. The count outlives a restart.
class ToggleGrabbableController final : public Engine::Component {
public:
    /// Null in a scene that has none.
    static ToggleGrabbableController* instance() { return _instance; }

    int jumpCount() const { return _jumpCount; }
    void Add(Elements::ToggleGrabbable& point);
    void Remove(Elements::ToggleGrabbable& point);
    /// Sets the count to 0, and so every toggle to its start.
    void ResetAll();

private:
    void OnWake() override { _instance = this; }
    void OnStart() override;
    void HandleGrabbed(Jumper& sender, IGrabbable* point, bool forced);

    static inline Engine::Handle<ToggleGrabbableController> _instance;

    Engine::Handle<Player> _player;

    int _jumpCount = 0;
    std::vector<Elements::ToggleGrabbable*> _tracking;  ///< Each removes itself when it is disabled.
    Engine::Handle<IGrabbable> _lastGrab;

    BOOST_DESCRIBE_CLASS(ToggleGrabbableController, (Engine::Component), (), (), (_player))
};

}
