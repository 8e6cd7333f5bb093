#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Pelmo::Game {

/// Knows which chasers are after the player, so that the level stays spawned down to them.
class ChaserController final : public Engine::Component {
public:
    /// Null in a scene that has none.
    static ChaserController* instance() { return _instance; }

    bool IsChasingPlayer() const { return _chasingPlayer; }
    /// The height of the lowest chasing chaser.
    float minChaserY() const { return _minChaserY; }

private:
    void OnWake() override { _instance = this; }

    static inline Engine::Handle<ChaserController> _instance;

    bool _chasingPlayer = false;
    float _minChaserY = 0.0f;
};

}
