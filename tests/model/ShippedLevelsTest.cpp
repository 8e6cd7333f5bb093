/*
 * Loads each level of the catalogue in turn within one running world, and checks that a load
 * leaves free pooled instances for the templates its placements refer to. The Services scene is
 * loaded before the controllers are used through their instances. Each round unloads its level
 * before the next one starts.
 */
#include "engine/data/Assets.h"
#include "game/level/LevelData.h"
#include "main/Launch.h"
#include "model/AssetController.h"
#include "model/DataController.h"
#include "model/LevelLoadController.h"
#include "model/TemplatePoolManager.h"
#include "support/EngineFixture.h"

namespace Pelmo::Model {
namespace {

using ShippedLevelsTest = Tests::EngineFixture;

TEST_F(ShippedLevelsTest, EveryLevelOfTheCatalogueLoadsFromItsOwnLists) {
    constexpr int kEnoughFrames = 12;
    PrepareWorld({});
    Engine::Scenes::instance().Load("Services");
    AssetController::instance()->Load();
    RunFrames(kEnoughFrames);
    assets.Add("Template", "Bare", "{}");

    LevelLoadController& loader = *LevelLoadController::instance();
    ASSERT_FALSE(DataController::instance()->allLevels().empty());
    for (const Data::LevelVO* level : DataController::instance()->allLevels()) {
        SCOPED_TRACE(level->name());
        EXPECT_EQ(level->levelData(), nullptr);
        const auto load = loader.LoadLevel(*level, nullptr, "Bare");
        RunFrames(kEnoughFrames);
        // An assertion rather than an expectation, because the next line dereferences the level
        // data that a failed load need not have set.
        ASSERT_TRUE(load->Success());
        level->levelData()->tree().root().AllData([](const Game::Level::SpawnSettings& placement) {
            const AssetReference& stored = placement.configuration()->templateReference();
            EXPECT_GT(Utils::TemplatePoolManager::instance()->GetPool(stored).freeCount(), 0) << stored.assetName;
        });
        loader.StartRoutine(loader.UnloadLevel());
        RunFrames(2);
    }
}

}
}
