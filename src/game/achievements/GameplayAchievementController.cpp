#include "game/achievements/GameplayAchievementController.h"

#include "engine/data/Register.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "model/ListHelpers.h"

namespace Pelmo::Game::Achievements {

ENGINE_REGISTER(GameplayAchievementController, "GameplayAchievementController");

AbstractGameplayAchievement* GameplayAchievementController::GetAchievementAt(int index) const {
    return Model::ItemAt(_active, index);
}

AbstractGameplayAchievement* GameplayAchievementController::GetAchievementForId(std::string_view id) const {
    const auto found = std::ranges::find(_active, id, &AbstractGameplayAchievement::id);
    return found == _active.end() ? nullptr : *found;
}

}
