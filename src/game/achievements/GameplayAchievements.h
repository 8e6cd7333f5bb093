#pragma once

#include <memory>
#include <vector>

#include "game/achievements/AbstractGameplayAchievement.h"

namespace Pelmo::Game::Achievements {

/// One watcher for each feat, in the order in which snapshots list them.
std::vector<std::unique_ptr<AbstractGameplayAchievement>> MakeGameplayAchievements();

}
