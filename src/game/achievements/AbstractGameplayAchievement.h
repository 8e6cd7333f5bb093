#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "game/level/ElementContracts.h"
#include "game/level/State.h"

namespace Pelmo::Game {
class GameEngine;
class Player;
}

namespace Pelmo::Game::Achievements {

/// Watches a running level for one feat. Its state, if it has one, travels with checkpoints.
class AbstractGameplayAchievement : public Engine::Object, public IStateProvider {
public:
    virtual std::string_view id() const = 0;
    /// Starts listening; false when the feat cannot be done in this level.
    virtual bool Setup(GameEngine& engine, Player& player) = 0;
    /// Stops listening.
    virtual void Destroy() = 0;

    State GetState() const override { return {}; }
    void SetState(const State& /*state*/) override {}
};

}
