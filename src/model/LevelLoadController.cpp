/*
 * Turns a level into an open scene in two stages: LoadLevel works out the bundles, closes those no
 * longer needed and asks AssetController for the rest, then RoutineLoadScene loads the scene and
 * fills the template pools. The caller gets a LevelLoadOperation at once and learns of success or
 * failure through it. _currentContentBundles carries one level's bundles over to the next load, so
 * that shared ones stay open.
 */
#include "model/LevelLoadController.h"

#include "engine/data/Register.h"
#include "game/level/IThemeProvider.h"
#include "game/level/LevelTheme.h"
#include "model/AssetController.h"
#include "model/ListHelpers.h"
#include "model/TemplatePoolManager.h"
#include "model/data/LevelVO.h"
#include "render/layers/SpriteMeshLookup.h"

namespace Pelmo::Model {

ENGINE_REGISTER(LevelLoadController, "Pelmo.Model.LevelLoadController");

std::shared_ptr<LevelLoadOperation> LevelLoadController::LoadLevel(const Data::LevelVO& level,
                                                                   const Game::Level::IThemeProvider* themeProvider,
                                                                   std::string scene) {
    AssetController& assets = *AssetController::instance();
    _scene = std::move(scene);

    std::vector<std::string> required = level.contentBundles();
    for (int index = 0; themeProvider && index < themeProvider->GetThemeCount(); ++index) {
        if (const auto* theme = themeProvider->GetThemeAt(index)) theme->GetContentBundles(required);
    }
    assets.AppendContentBundleDependencies(required);

    // With a, b and c from the last level and b, c and d required now, only a is closed. The list
    // already includes dependencies, so UnloadContentBundles is told not to follow them; that
    // could reach ones still required.
    std::vector<std::string> unneeded = std::exchange(_currentContentBundles, required);
    std::erase_if(unneeded, [&](const std::string& name) { return Contains(required, name); });
    assets.UnloadContentBundles(std::move(unneeded), false);

    // Backwards, so that dependencies open first. Those that are open already cost nothing, and one that failed to open
    // for an earlier level is tried again.
    auto load = std::make_shared<LevelLoadOperation>(level);
    assets.LoadContentBundles({required.rbegin(), required.rend()}, [self = Engine::Handle(this), load](bool success) {
        if (success && self) {
            self->StartRoutine(self->RoutineLoadScene(load));
        } else {
            // Also reached when the bundles opened but this controller is gone, so that a waiter
            // is not left hanging.
            load->Complete(false);
        }
    });
    return load;
}

Engine::Routine LevelLoadController::RoutineLoadScene(std::shared_ptr<LevelLoadOperation> load) {
    try {
        Engine::Scenes& scenes = Engine::Scenes::instance();
        scenes.setActive(scenes.Load(_scene));
        Utils::TemplatePoolManager::instance()->Prewarm(load->level().templates());
    } catch (const std::exception&) {
        // Completed before the rethrow, or the waiter would get no answer.
        load->Complete(false);
        throw;
    }
    co_await Engine::NextFrame();
    load->Complete(true);
}

Engine::Routine LevelLoadController::UnloadLevel() {
    Game::SpriteMeshLookup::Clear();
    Utils::TemplatePoolManager::instance()->ReleaseAll();
    Engine::Scenes& scenes = Engine::Scenes::instance();
    if (Engine::Scene* scene = scenes.Find(std::exchange(_scene, {}))) scenes.Unload(*scene);
    // Its objects, and the assets that they made, go at the end of this frame.
    co_await Engine::NextFrame();
}

Engine::Routine LevelLoadController::ForceUnloadAll() {
    // The scene's objects must be gone before the bundles that their assets came from are closed.
    co_await UnloadLevel();
    AssetController::instance()->UnloadContentBundles(std::exchange(_currentContentBundles, {}), false);
}

}
