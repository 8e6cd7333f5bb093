/*
 * Bakes probe levels and moves a spawner's window over them, checking which elements are spawned,
 * in what order, and what they remember. Load must come first, as it sets the level and spawner
 * that the other helpers use. Each test then calls SpawnedAround with a height and compares the
 * names of what is spawned, while the probes' own call log and fields show how they were set up.
 */
#include "game/level/LevelSpawner.h"

#include "engine/data/Assets.h"
#include "game/level/LevelData.h"
#include "model/AssetController.h"
#include "render/layers/RenderLayers.h"
#include "support/ProbeLevels.h"
#include "support/Scenario.h"

using namespace Pelmo::Game::Level;

namespace Pelmo::Tests {
namespace {

/// With no camera the window reaches from 20 below the target to 50 above it. A probe is one unit tall.
class Streaming : public Scenario {
protected:
    void Load(const std::string& placements) {
        ASSERT_EQ(_content.Bake(R"("bands": [[100, "Night"]], "place": [)" + placements + "]"), "");
        options.launch.folders.data = _content.dataFolder();
        // Only the services are started, so the bundles are opened by hand. Both waits matter: the
        // assets looked up below come from bundles that must be open by then.
        StartContent({"Services"});
        const auto bundles = Model::AssetController::instance();
        bundles->Load();
        WaitUntil([&] { return bundles->IsLoaded(); });
        bundles->LoadContentBundles({"common", "level-test"}, {});
        WaitUntil([&] { return bundles->IsOpen("common") && bundles->IsOpen("level-test"); });
        Game::RenderLayers::Assign(Engine::Assets::Find<Game::RenderLayers>("Layers"));
        level = Engine::Assets::Find<LevelData>("test");
        spawner = &Engine::SceneObject::Create("Spawner").AddComponent<LevelSpawner>();
        spawner->Setup(nullptr);
        spawner->SetLevel(*level, *level);
    }

    SpawnSettings& Record(const char* name) const { return *level->FindPlacement(name); }
    Engine::Handle<Probe> Find(const char* name) const {
        return dynamic_cast<Probe*>(spawner->GetElementForID(Record(name).id()));
    }
    // Names are joined in the spawner's own order, so "ba" also says that b comes before a.
    std::string SpawnedAround(float y) const {
        spawner->Spawn(y);
        std::string names;
        for (const auto& element : spawner->spawned()) names += element->settings()->name();
        return names;
    }

    LevelData* level = nullptr;
    LevelSpawner* spawner = nullptr;

private:
    ProbeLevels _content;
};

TEST_F(Streaming, APooledElementIsSetUpAfreshInOrder) {
    Load(R"({"kind": "Probe", "name": "a", "at": [1, 0], "_number": 9, "_text": "old"},
            {"kind": "Probe", "name": "b", "at": [2, 200]})");
    EXPECT_EQ(SpawnedAround(0), "a");
    const Engine::Handle<Probe> probe = Find("a");
    spawner->Step(0.1f, 0);
    EXPECT_EQ(probe->calls, "spawn(9) state transform Day step");

    EXPECT_EQ(SpawnedAround(200), "b");
    ASSERT_EQ(Find("b"), probe);
    // The same object now serves b, which sets no number: it shows the default 2.5 instead of a's
    // 9, and a's text is gone. The theme is Night because b's height of 200 lies above the band's
    // start at 100.
    EXPECT_EQ(probe->calls, "spawn(2.5) state transform Night");
    EXPECT_EQ(probe->_text, "");
    EXPECT_EQ(probe->transform().position(), Engine::Vec3(2, 200, -3));

    probe->SetDynamicField({"_whole", 2.9f, ""});
    probe->SetDynamicField({"_group", -3, ""});
    // Overrides arrive as floats, and a whole number drops the fraction: 2.9 becomes 2, not 3.
    EXPECT_EQ(probe->_whole, 2);
    EXPECT_EQ(probe->_group, ThemeGroup::CameraBackground);
}

TEST_F(Streaming, TheWindowsEdgesCountAndStateSurvivesRemoval) {
    Load(
        R"({"kind": "Probe", "name": "a", "at": [0, 60]}, {"kind": "Probe", "name": "b", "at": [0, 60], "_returns": false})");
    // The probes cover 59.5 to 60.5. The window's top is at 59.4 here and misses them, while from
    // 9.5 it just touches. Its bottom touches at 80.5 - 20 = 60.5 and misses at 80.6.
    EXPECT_EQ(SpawnedAround(9.4f), "");
    EXPECT_EQ(SpawnedAround(9.5f), "ab");
    Find("a")->count = 4;
    EXPECT_EQ(SpawnedAround(80.5f), "ab");
    EXPECT_EQ(SpawnedAround(80.6f), "");

    const Game::State& kept = Record("a").lastState();
    // The state goes through JSON and back, as evidence that the count survives in written form
    // too.
    Record("a").setLastState(Game::State::FromJson(kept.typeName(), kept.ToJson()));
    // b was placed with "_returns" false, so once removed it stays away until the full clear
    // below.
    EXPECT_EQ(SpawnedAround(60), "a");
    EXPECT_EQ(Find("a")->count, 4);
    EXPECT_EQ(Record("a").spawnCount(), 2);

    spawner->Clear(true, true, false);
    EXPECT_EQ(Find("a")->count, 4) << "what stays spawned through a reset keeps its live state";
    EXPECT_TRUE(Find("a")->calls.ends_with("Day reset"));
    spawner->Clear(true, true, true);
    EXPECT_EQ(SpawnedAround(60), "ab");
    EXPECT_EQ(Find("a")->count, 0);
}

TEST_F(Streaming, AReferenceSpawnsItsTargetOnceAndKeepsIt) {
    Load(
        R"({"kind": "Probe", "name": "a", "at": [0, 0], "_target": "b"}, {"kind": "Probe", "name": "b", "at": [0, 60]})");
    // The window ends at 50, short of b at 60, so b is here only because a refers to it, and it
    // spawns first so that a can be given it. From 15 the window reaches b itself, which must not
    // spawn it again.
    EXPECT_EQ(SpawnedAround(0), "ba");
    EXPECT_EQ(Find("a")->target, Find("b").get());
    EXPECT_EQ(SpawnedAround(1), "ba");
    EXPECT_EQ(SpawnedAround(15), "ba");
    EXPECT_EQ(SpawnedAround(200), "");
}

// The baker refuses both of these, so they are made by hand.
TEST_F(Streaming, ACircleOfReferencesIsReportedAndCut) {
    Load(
        R"({"kind": "Probe", "name": "a", "at": [0, 0], "_target": "b"}, {"kind": "Probe", "name": "b", "at": [0, 1]})");
    // Closes the circle after baking by writing a's id into b's target. Spawning a then brings in
    // b, whose way back to a is cut and left null.
    const_cast<DynamicField&>(Record("b").GetDynamicField("_target")).stringValue = Record("a").id();
    EXPECT_EQ(SpawnedAround(0), "ba");
    EXPECT_EQ(Find("b")->target, nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Streaming, AnOverfullWindowIsReportedOnce) {
    std::string places = "[0, -100]";
    for (int i = 1; i < 1100; ++i) places += fmt::format(", [0, {}]", -100 - i * 0.2);
    Load(R"({"kind": "Probe", "at": [)" + places + "]}");
    // The probes were baked far enough apart to be accepted; stretching all 1100 boxes over
    // heights 0 to 300 puts each of them in both windows below.
    level->tree().root().AllData([](SpawnSettings& record) { record.SetBounds({0, 0, 1, 300}); });
    for (const float y : {0.0f, 1.0f}) spawner->Spawn(y);
    EXPECT_EQ(spawner->spawned().size(), LevelSpawner::kWindowCapacity);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}
}
