#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A creature that wakes when the player passes and hops after it from below.
class ChaserElement : public AbstractElement {
public:
    bool IsChasing() const { return _isChasing; }
    bool IsDead() const { return _isDead; }

    void ToggleChasing(bool chasing);
    /// Falls asleep, and does not wake while the player is at or above `blockY`.
    void StopChasing(bool endLoop, float blockY);

protected:
    bool _isChasing = false;
    bool _isDead = false;
    float _blockY = Engine::kMaxFloat;
};

}
