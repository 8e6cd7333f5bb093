/*
 * Chooses the watchers for the current level and owns them. Once the engine is set up, it makes a
 * full set, drops those already earned or not possible here, and keeps the rest for
 * GameEngineState to read and restore.
 */
#include "game/achievements/GameplayAchievementController.h"

#include "engine/data/Register.h"
#include "game/GameEngine.h"
#include "game/achievements/GameplayAchievements.h"
#include "game/player/Player.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/SocialController.h"

namespace Pelmo::Game::Achievements {
namespace {

constexpr std::string_view kIntroLevelID = "164D578CFF3";

// An intro level that cannot be found counts as not complete.
bool IsIntroComplete() {
    const auto* intro = Model::DataController::instance()->GetLevelForID(kIntroLevelID);
    return intro && Model::GameProgressController::instance()->IsComplete(intro->mainChallenge());
}

}

ENGINE_REGISTER(GameplayAchievementController, "GameplayAchievementController");

void GameplayAchievementController::OnStart() {
    // The engine may have been set up before this component starts, and then there is no event
    // left to wait for.
    if (_engine->IsSetup()) return HandleEventSetup();
    _engine->EventSetup.Add(this, [this](auto&) { HandleEventSetup(); });
}

void GameplayAchievementController::HandleEventSetup() {
    // Destroying the old watchers also ends their subscriptions. It comes before the intro check,
    // so an unfinished intro runs with none.
    _active.clear();
    if (_engine->levelID() == kIntroLevelID && !IsIntroComplete()) return;
    for (auto& watcher : MakeGameplayAchievements()) {
        const bool earned = Model::SocialController::instance()->IsAchievementComplete(watcher->id());
        if (!earned && watcher->Setup(*_engine, *_player)) _active.push_back(std::move(watcher));
    }
}

AbstractGameplayAchievement* GameplayAchievementController::GetAchievementAt(int index) const {
    return _active.at(index).get();
}

AbstractGameplayAchievement* GameplayAchievementController::GetAchievementForId(std::string_view id) const {
    const auto found = std::ranges::find(_active, id, &AbstractGameplayAchievement::id);
    return found == _active.end() ? nullptr : found->get();
}

}
