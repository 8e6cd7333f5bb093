/*
 * Checks how content bundles, scenes, atlases and template pools follow the level that is loaded.
 * The fixture writes small bundles into a temporary folder, describes them in asset maps and
 * spawns the controllers, which begin loading over the next frames. Load then drives a change of
 * level through the loader's routines, so a test must run frames before it can look at the result.
 * Handles to marker templates and pooled objects turn null when their owner goes, which shows what
 * was closed and what was kept.
 */
#include <gmock/gmock.h>

#include "engine/data/Bundle.h"
#include "engine/data/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Application.h"
#include "model/AssetController.h"
#include "model/LevelLoadController.h"
#include "model/TemplatePoolManager.h"
#include "model/data/LevelVO.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Pelmo::Model {
namespace {

using Engine::Bundle;
using Engine::Transform;
using testing::ElementsAre;
using testing::HasSubstr;
using Utils::TemplatePool;
using Utils::TemplatePoolManager;

/// The levels "first" and "second" have a bundle each, and both need "art", which has variants. "first" also needs
/// "moss".
class ContentLoadingTest : public Tests::EngineFixture {
protected:
    // The order matters: the folder is set and filled and the maps are added before Spawn, because
    // the controllers look these up and load by themselves. Levels name their templates by index
    // into the list, so "first" takes Ball and Leaf, and "second" takes Leaf and Rock.
    ContentLoadingTest() {
        Engine::Application::instance().setFolders({.data = data.path()});
        Write("Android", {{Bundle::AssetEntry("BundleManifest", "ContentBundleManifest"),
                           R"({"_dependencies": {"first": ["art.2k", "moss"], "second": ["art.2k"]}})"}});
        Write("common", {{Bundle::AssetEntry("Template", "Ball"), "{}"},
                         {Bundle::AssetEntry("Template", "Leaf"), "{}"},
                         {Bundle::AssetEntry("Template", "Rock"), "{}"}});
        // Each bundle holds one template named after it, which can be found only while that bundle
        // is open.
        for (const std::string name : {"first", "second", "moss", "art.2k"})
            Write(name, {{Bundle::AssetEntry("Template", "In " + name), "{}"}});

        // "first" is listed twice, the second time without a load type, and must still be opened
        // and closed on demand.
        assets.Add("AssetMap", "Bundles", R"({"_map": [{"contentBundleName": "common"},
            {"contentBundleName": "first", "loadType": "OnDemand"}, {"contentBundleName": "first"},
            {"contentBundleName": "second", "loadType": "OnDemand"}, {"contentBundleName": "moss", "loadType": "OnDemand"},
            {"contentBundleName": "art", "loadType": "OnDemand", "hasVariants": true}]})");
        assets.Add("SpriteAtlasMap", "Atlases", R"({"_map": [{"_atlasName": "Lost", "_contentBundle": "common"}]})");
        assets.Add("TemplateDataVO", "Templates", R"({"_data": [
            {"templateReference": {"contentBundle": "common", "assetName": "Ball"}, "count": 2},
            {"templateReference": {"contentBundle": "common", "assetName": "Leaf"}, "count": 3},
            {"templateReference": {"contentBundle": "common", "assetName": "Rock"}, "count": 4}]})");
        assets.Add("LevelVO", "first", R"({"_contentBundles": ["common", "first"], "_templates": [0, 1]})");
        assets.Add("LevelVO", "second", R"({"_contentBundles": ["second"], "_templates": [1, 2]})");
        assets.Add("Template", "Stage", R"({"children": {"Floor": {}}})");
        Spawn(R"({"components": {"AssetController": {"_assetMap": "Bundles", "_autoLoad": true},
            "SpriteAtlasController": {"_map": "Atlases", "_autoLoad": true}, "TemplatePoolManager": {"_templateData": "Templates"}}})");
    }

    void Write(const std::string& name, const Engine::ZipEntries& entries) const {
        Engine::WriteFile(data / Bundle::kFolder / name, Engine::Zip(entries));
    }

    // Unloads the current level, then loads the next, with enough frames for both routines to
    // finish. Bundles outlive the unloading: loading "first" twice leaves its handles valid, and
    // the difference is settled by the next load.
    bool Load(std::string_view level, const std::string& scene = "Stage") {
        LevelLoadController& loader = *LevelLoadController::instance();
        loader.StartRoutine(loader.UnloadLevel());
        RunFrames(3);
        const auto load = loader.LoadLevel(Engine::Assets::Get<Data::LevelVO>(level), nullptr, scene);
        RunFrames(6);
        EXPECT_TRUE(load->IsDone());
        return load->Success();
    }

    static Engine::Handle<Engine::Template> Marker(const std::string& bundle) {
        return Engine::Assets::Find<Engine::Template>("In " + bundle);
    }
    static TemplatePool& Pool(std::string_view name) {
        return TemplatePoolManager::instance()->GetPool(name, "common");
    }

    Tests::TempFolder data;
};

TEST_F(ContentLoadingTest, OnlyTheDifferenceBetweenLevelsIsClosedAndOpened) {
    ASSERT_TRUE(Load("first"));
    EXPECT_EQ(Engine::Scenes::instance().active().name(), "Stage");
    const auto art = Marker("art.2k");
    const auto moss = Marker("moss");
    ASSERT_TRUE(Load("first"));
    EXPECT_TRUE(art && moss);
    ASSERT_TRUE(Load("second"));
    // Both levels depend on "art.2k", so its template is still the same object, while "moss" and
    // "first" serve the old level alone and are closed.
    EXPECT_TRUE(art && !moss && !Marker("first") && Marker("second"));

    LevelLoadController::instance()->StartRoutine(LevelLoadController::instance()->ForceUnloadAll());
    RunFrames(3);
    EXPECT_EQ(Engine::Scenes::instance().Find("Stage"), nullptr);
    // What remains is "common", which is loaded at the start and not on demand.
    EXPECT_EQ(AssetController::instance()->LoadedCount(), 1);
}

TEST_F(ContentLoadingTest, AFailedLoadEndsWithoutASceneAndIsTriedAgain) {
    Engine::WriteFile(data / Bundle::kFolder / "moss", "damaged");
    EXPECT_FALSE(Load("first"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load ContentBundle moss")));
    // The bundle that did open stays open after the failure, but no scene is made. Once "moss" is
    // whole again the same load succeeds.
    EXPECT_TRUE(Marker("first") && !Engine::Scenes::instance().Find("Stage"));
    Write("moss", {{Bundle::AssetEntry("Template", "In moss"), "{}"}});
    EXPECT_TRUE(Load("first"));

    EXPECT_FALSE(Load("first", "No such scene"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(ContentLoadingTest, AssetsComeOnlyFromBundlesThatAreOpenUnderThatFileName) {
    AssetController& content = *AssetController::instance();
    // No frame has run yet, so even the preloaded bundle is not open.
    EXPECT_THROW(content.LoadAsset<Transform>("Ball", "common"), Engine::Error);
    Load("first");
    EXPECT_NE(content.LoadAsset<Transform>("In art.2k", "art.2k"), nullptr);
    // "first" is open but has no Ball, which gives null without an error. The next line asks for
    // "art", which is open only under its variant's name, and that is logged.
    EXPECT_EQ(content.LoadAsset<Transform>("Ball", "first"), nullptr);
    EXPECT_EQ(content.LoadAsset<Transform>("In art.2k", "art"), nullptr);
    content.LoadContentBundles({"../ContentBundles/second"}, [](bool success) { EXPECT_FALSE(success); });
    RunFrames(2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("ContentBundle art isn't loaded", HasSubstr("Failed to load ContentBundle ../")));
}

TEST_F(ContentLoadingTest, EarlyAtlasRequestsWaitForThePreloadBundles) {
    // "Lost" is in the map but "common" holds no such atlas, and "Unknown" is not in the map at
    // all. Both requests must wait quietly until the preloading ends, and then fail without
    // calling back.
    for (const std::string name : {"Lost", "Unknown"})
        Engine::SpriteAtlas::EventRequested()(name, [](auto&) { ADD_FAILURE(); });
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to load atlas: Lost common", "No data for atlas: Unknown"));
}

TEST_F(ContentLoadingTest, ALevelKeepsSharedPoolsEndsTheOthersAndFillsNewOnes) {
    Load("first");
    const Engine::Handle<TemplatePool> balls = &Pool("Ball");
    const Engine::Handle<Transform> ball = &balls->Allocate(nullptr);
    const Engine::Handle<Transform> leaf = &Pool("Leaf").Allocate(Engine::Scenes::instance().active().Find("Floor"));
    Load("second");
    // The Ball pool ends together with its instance. The leaf was parented into the old scene, yet
    // it survives because its shared pool takes it back before the scene goes; with it the pool
    // has its 3 again.
    EXPECT_TRUE(!balls && !ball && leaf);
    EXPECT_EQ(Pool("Leaf").freeCount(), 3);
    EXPECT_EQ(Pool("Rock").freeCount(), 4);
    EXPECT_THROW(Pool("Nothing"), Engine::Error);
}

TEST_F(ContentLoadingTest, APoolHandsOutTheLongestWaitingInstanceAndForgetsDestroyedOnes) {
    RunFrames(3);
    TemplatePool& pool = Pool("Ball");
    Transform& parent = Spawn(R"({"position": [5, 0]})").transform();
    // The pool was filled with 2, so the third request, and the fourth below, make it grow.
    const std::array<Transform*, 3> balls = {&pool.Allocate(&parent), &pool.Allocate(&parent), &pool.Allocate(&parent)};
    pool.Allocate(&parent).object().Destroy();
    RunFrames(1);
    pool.ReleaseAll();
    // Releasing an instance that is already free, or an object that the pool never made, must
    // change nothing. The destroyed fourth is forgotten, which leaves 3.
    pool.Release(balls[0]);
    pool.Release(&parent);
    EXPECT_EQ(pool.freeCount(), 3);
    EXPECT_TRUE(parent.childCount() == 0 && !balls[0]->object().activeSelf());

    // ReleaseAll gives back the newest first, so balls[2] has waited longest and balls[1] comes
    // next. The position is in world space: x = 1 under a parent at x = 5 is -4 locally.
    EXPECT_EQ(&pool.Allocate({1.0f, 2.0f, 3.0f}, 90.0f, &parent), balls[2]);
    EXPECT_EQ(balls[2]->localPosition(), Engine::Vec3(-4.0f, 2.0f, 3.0f));
    EXPECT_TRUE(balls[2]->object().activeInHierarchy());
    EXPECT_EQ(&pool.Allocate(nullptr), balls[1]);
}

}
}
