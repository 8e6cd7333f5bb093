#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/level/ElementContracts.h"
#include "game/level/State.h"

namespace Pelmo::Game {
class GameEngine;
class Player;
namespace Level {
class LevelData;
}
}

namespace Pelmo::Game::Achievements {

/// Watches a running level for one feat, through the handlers that it overrides. Its state, if it has one, travels with
/// checkpoints.
class AbstractGameplayAchievement : public Engine::Object, public IStateProvider {
public:
    virtual std::string_view id() const = 0;
    /// Starts listening; false when the feat cannot be done in this level.
    bool Setup(GameEngine& engine, Player& player);
    /// Stops listening.
    void Destroy() { _subscriptions.reset(); }

    State GetState() const override { return {}; }
    void SetState(const State& /*state*/) override {}

protected:
    virtual bool Applies() const { return true; }

    virtual void HandleJump(Engine::Vec2 /*position*/) {}
    virtual void HandleGrabbed(IGrabbable& /*hold*/) {}
    virtual void HandlePushed() {}
    virtual void HandleTouchedWall(Engine::Vec2 /*contact*/) {}
    virtual void HandleDead() {}
    virtual void HandleInFloor() {}
    virtual void HandleReachedExit() {}
    virtual void HandleComplete() {}
    virtual void HandleCheckpoint() {}
    virtual void HandleRetry(bool /*fromCheckpoint*/) {}

    /// Reports the feat, and stops listening.
    void Complete();

    GameEngine& engine() const { return *_engine; }
    Player& player() const { return *_player; }
    const Level::LevelData& level() const;

private:
    Engine::Handle<GameEngine> _engine;
    Engine::Handle<Player> _player;
    std::unique_ptr<Engine::Object> _subscriptions;  ///< Their owner.
};

}
