#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace Pelmo::Game {

namespace Elements {
class ChaserElement;
}

/// The level's record of the chasers that are after the player right now. The spawner keeps the level in place down
/// to the lowest of them, and the music changes while there is any.
class ChaserController final : public Engine::Component {
public:
    /// Null in a scene that has none.
    static Engine::Handle<ChaserController> instance() { return _instance; }

    bool IsChasingPlayer() const { return _isChasingPlayer; }
    /// The height of the lowest live chaser, up to a tenth of a second old; the largest float when there is none.
    float minChaserY() const { return _minChaserY; }
    /// In the order in which they woke. One destroyed in this frame reads as null.
    const std::vector<Engine::Handle<Elements::ChaserElement>>& chasing() const { return _chasing; }

    /// For a chaser that has started or stopped chasing.
    void ChaserUpdated(Elements::ChaserElement& chaser);
    /// Puts all to sleep, not to wake while the player is at or above `blockY`.
    void DisableAll(float blockY);

    /// When `IsChasingPlayer` changes.
    Engine::Event<ChaserController&> EventChanged;

private:
    void OnWake() override;
    void OnUpdate() override;
    /// Drops destroyed chasers, and tells of a chase that has begun or ended.
    void Refresh();

    static inline Engine::Handle<ChaserController> _instance;

    std::vector<Engine::Handle<Elements::ChaserElement>> _chasing;
    bool _isChasingPlayer = false;
    float _minChaserY = 0;
    double _nextMeasureTime = 0;

    BOOST_DESCRIBE_CLASS(ChaserController, (Component), (), (), ())
};

}
