#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/achievements/AbstractGameplayAchievement.h"

namespace Pelmo::Game::Achievements {

/// Holds the watchers that are active in the current level.
class GameplayAchievementController final : public Engine::Component {
public:
    int GetCount() const { return static_cast<int>(_active.size()); }
    /// Throws for an index out of range.
    AbstractGameplayAchievement* GetAchievementAt(int index) const;
    /// Null when that watcher is not active.
    AbstractGameplayAchievement* GetAchievementForId(std::string_view id) const;

private:
    void OnStart() override;
    void HandleEventSetup();

    Engine::Handle<GameEngine> _engine;
    Engine::Handle<Player> _player;

    std::vector<std::unique_ptr<AbstractGameplayAchievement>> _active;  ///< One that is done stays listed.

    BOOST_DESCRIBE_CLASS(GameplayAchievementController, (Component), (), (), (_engine, _player))
};

}
