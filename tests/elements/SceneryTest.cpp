/*
 * Checks that scenery looks the same in every run, keeps clear of what the player must reach, and
 * reacts to the creature as it should. The scatter and garland tests compare geometry, one from
 * spawned elements and the other straight from the level data. The others play through the
 * practice level or spawn elements with a configuration that does not fit, and read the result
 * from the elements or from the logged errors.
 */
#include <gmock/gmock.h>

#include "elements/scenery/CaveSpiritElement.h"
#include "elements/scenery/DandelionElement.h"
#include "elements/scenery/LoopVineElement.h"
#include "elements/scenery/SpriteGroupElement.h"
#include "elements/scenery/SwimmingPelmoElement.h"
#include "engine/data/Assets.h"
#include "framework/geometry/UtilsLines.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Game::Elements;
using testing::ElementsAre;
using testing::HasSubstr;

using SceneryTest = Scenario;

TEST_F(SceneryTest, ASeedGivesTheSameScatterAndLeavesInEveryRun) {
    const auto look = [&](int runSeed) {
        // The run's seed is set before the level starts and differs between the two calls. Equal
        // results therefore show that the scatter does not depend on it.
        options.seed = runSeed;
        StartLevel("practice-scenery");
        std::vector<Engine::Affine> all = Element<LoopVineElement>("vine").leaves();
        EXPECT_THAT(all.size(), testing::AllOf(testing::Gt(15U), testing::Le(LoopVineElement::kMaxLeaves)));
        for (const Engine::Affine& leaf : all) EXPECT_LT(leaf.yAxis.y, 0.0f) << "leaves hang";

        const auto& pebbles = Element<SpriteGroupElement>("pebbles").pieces();
        // Between 8 and 14 pebbles pass. The bounds on both counts keep two empty scatters from
        // passing as equal.
        EXPECT_NEAR(static_cast<double>(pebbles.size()), 11.0, 3.0);
        for (const auto& pebble : pebbles) all.push_back(pebble.matrix);
        return all;
    };
    EXPECT_EQ(look(1), look(2));
}

TEST_F(SceneryTest, NoGarlandHangsAcrossAHoldOrASeed) {
    using Game::Level::SpawnSettings;
    // A hold's radius and a little; the leaves hang 0.3 below the line.
    constexpr float kClearance = 0.7f;
    // Raising the point by 0.3 measures the same as lowering the line. A hold at height 5 under a
    // line at 5.9 is 0.9 from the line, but only 0.6 from its leaves, and fails.
    constexpr Engine::Vec2 kLeaves(0.0f, 0.3f);
    for (const char* name : {"first-light", "second-wind", "seed-cannon", "tick-tock", "ferry"}) {
        StartLevel(name);
        std::vector<std::vector<Engine::Vec2>> garlands;
        std::vector<Engine::Vec2> held;
        // The records are read from the level's data tree, so the check does not depend on what is
        // spawned around the player.
        Engine::Assets::Get<Game::Level::LevelData>(name).tree().root().AllData([&](const SpawnSettings& record) {
            const std::string& kind = record.configuration()->name();
            const Engine::Vec2 at = record.transform().position();
            if (kind == "GrabPoint" || kind == "Collectable" || kind == "HiddenCollectable") held.push_back(at);
            if (kind != "LoopVine") return;
            std::vector<Engine::Vec2>& line = garlands.emplace_back();
            // The points are relative to their record, so its position is added before they are
            // compared with the holds.
            for (const Engine::Vec2& point : record.points()) line.push_back(at + point);
        });
        // Without a garland the loops below would check nothing and pass.
        EXPECT_FALSE(garlands.empty()) << name;
        for (const auto& line : garlands) {
            for (const Engine::Vec2& point : held) {
                EXPECT_GT(std::min(UtilsLines::DistanceToPolyLine(point, line),
                                   UtilsLines::DistanceToPolyLine(point + kLeaves, line)),
                          kClearance)
                    << name << ": " << point.x << ", " << point.y;
            }
        }
    }
}

TEST_F(SceneryTest, AConfigurationOfTheWrongKindIsALoggedError) {
    StartLevel("practice-scenery");
    auto& wrong = Engine::Assets::Get<Game::Configurations::ElementConfiguration>("Waterfall");
    for (const char* name : {"vine", "pebbles", "dandelion"}) {
        auto& element = Element<Game::AbstractElement>(name);
        element.Spawn(&wrong, &engine());
        // The later calls reach an element whose spawn was refused. They must cope with that and
        // log nothing more, since exactly one error is expected for each element.
        element.SetTransform(element.GetTransform());
        element.SetTheme(Engine::Assets::Get<Game::Level::LevelTheme>("Mossfall"));
        driver().Shot();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Configuration"))) << name;
    }
}

TEST_F(SceneryTest, ADandelionStaysBurstAcrossACheckpointButNotARestart) {
    StartLevelAt("practice-scenery", "hold1");
    const auto isBurst = [&] { return Element<DandelionElement>("dandelion").IsBurst(); };
    const auto die = [&] {
        player().Kill(engine().object());
        // Waiting for the revival makes the next reading one of the restored level.
        WaitUntil([&] { return !player().IsDead(); });
    };
    EXPECT_FALSE(isBurst());
    JumpTo("hold2");
    EXPECT_TRUE(isBurst());
    die();
    // No checkpoint was reached, so the death restarts the run and the dandelion is whole. In the
    // second run the jump to the flag comes before the death and keeps it burst.
    EXPECT_FALSE(isBurst());

    StartLevelAt("practice-scenery", "hold1");
    for (const char* hold : {"hold2", "hold3", "flag"}) JumpTo(hold);
    die();
    EXPECT_TRUE(isBurst());
}

TEST_F(SceneryTest, ACaveSpiritHidesWhileTheCreatureIsBesideIt) {
    StartLevelAt("practice-scenery", "hold2");
    const auto& spirit = Element<CaveSpiritElement>("spirit");
    const Engine::Transform& body = *spirit.transform().Find("Body");
    EXPECT_FALSE(spirit.IsEyeClosed());
    JumpTo("hold3");
    StepSeconds(1.0);
    EXPECT_TRUE(spirit.IsEyeClosed());
    // The closed eye and the lowered body are checked apart, since the body takes time to sink and
    // to rise again.
    EXPECT_NEAR(body.localPosition().y, -0.42f, 0.01f);
    JumpTo("flag");
    StepSeconds(3.0);
    EXPECT_FALSE(spirit.IsEyeClosed());
    EXPECT_GT(body.localPosition().y, -0.05f);
}

TEST_F(SceneryTest, ASwimmerWaitsForTheCreatureAndThenNeverStops) {
    StartLevelAt("practice-scenery", "hold1");
    const auto swum = [&] {
        return Element<SwimmingPelmoElement>("swimmer1").transform().position2D().y - PlaceOf("swimmer1").y;
    };
    StepSeconds(4.0);
    // The comparison is exact, because a waiting swimmer must not have moved at all. Afterwards
    // more than 15 units in 12 seconds are expected, above 1.25 a second on average.
    EXPECT_EQ(swum(), 0.0f);
    JumpTo("hold2");
    StepSeconds(12.0);
    EXPECT_GT(swum(), 15.0f);
}

}
}
