/*
 * Bakes small levels written as JSON text and checks what comes out: either the level data as the
 * running game loads it, or the error text that refuses a bad source. Tests of good levels go
 * through Load, which bakes, restarts the content on the baked folder and returns the level; the
 * test of mistakes calls the baker directly and starts nothing. Positions on walls are compared
 * with the curve evaluated from the baked wall sections.
 */
#include "engine/data/Assets.h"
#include "framework/utils/UtilsMath.h"
#include "game/level/LevelData.h"
#include "game/level/LevelTheme.h"
#include "game/level/configurations/SideWallConfiguration.h"
#include "support/ProbeLevels.h"
#include "support/Scenario.h"

using Engine::Rect;
using Engine::Vec2;
using namespace Pelmo::Game::Level;

namespace Pelmo::Tests {
namespace {

class LevelBaking : public Scenario {
protected:
    // The keys are the inside of the level's JSON object, without its outer braces. A test may
    // call this more than once: what the last call started is stopped before the next bake, so
    // copy what you need out of one level before loading another.
    LevelData& Load(const std::string& keys) {
        Stop();
        const std::string errors = content.Bake(keys);
        // GoogleTest's ASSERT macros work only in functions that return void, so a failed bake
        // throws here to end the test.
        if (!errors.empty()) throw Engine::Error("{}", errors);
        options.launch.folders.data = content.dataFolder();
        StartContent();
        OpenLevelBundles("test");
        return Engine::Assets::Get<LevelData>("test");
    }

    ProbeLevels content;
};

/// Where the game draws a wall's edge at a height.
float DrawnEdge(const LevelData& level, bool left, float y) {
    const auto* wall = level.FindPlacement(left ? "left-wall" : "right-wall")->configuration();
    std::vector<Game::Configurations::SideWallSection*> found;
    // A range of zero height finds the sections that cover y; at(0) throws if the wall has none
    // there.
    dynamic_cast<const Game::Configurations::SideWallConfiguration&>(*wall).tree().Query(y, y, found);
    const auto& [before, from, to, after] = *found.at(0);
    // The curve runs from the second point to the third, and the outer two only shape it. Its
    // parameter is the share of the section's height below y, so halfway up is 0.5.
    const Engine::Vec3 point =
        Utils::UtilsMath::CatmullRomSpline3D(before, from, to, after, (y - from.y) / (to.y - from.y));
    // The edge that faces the shaft is kept in a different coordinate for each wall: z for the
    // left, x for the right.
    return left ? point.z : point.x;
}

TEST_F(LevelBaking, WritesEveryOverrideWithTheTemplatesDefaults) {
    const LevelData& level = Load(R"("place": [
        {"kind": "Probe", "name": "plain", "at": [0, 1]},
        {"kind": "Probe", "name": "set", "at": [0, 2], "_number": -4, "_whole": "Front", "_returns": false,
         "_group": "ExitRocks", "_text": "plain", "_target": "plain"}])");
    const auto fields = [&](const char* placement) {
        std::string text;
        for (const char* name : {"_number", "_whole", "_returns", "_group", "_text", "_target"}) {
            const DynamicField& field = level.FindPlacement(placement)->GetDynamicField(name);
            // Number and string are joined without a gap, so "0plain" below means the value 0 and
            // the string "plain".
            text += fmt::format("{}={}{} ", field.name, field.value, field.stringValue);
        }
        return text;
    };
    EXPECT_EQ(fields("plain"), "_number=2.5 _whole=0 _returns=1 _group=9 _text=0 _target=0 ");
    // Named values are baked as numbers, false as -1 rather than 0, and a target as the id of the
    // placement it names.
    EXPECT_EQ(fields("set"), "_number=-4 _whole=7 _returns=-1 _group=54 _text=0plain _target=0" +
                                 level.FindPlacement("plain")->id() + " ");
    EXPECT_EQ(level.FindPlacement("set")->GetDynamicField("_none").name, "");
}

TEST_F(LevelBaking, IdsOutliveEdits) {
    const auto ids = [&](const std::string& placements) {
        std::map<float, std::string> byHeight;
        Load(R"("id": "164D578CFF3", "place": [)" + placements + "]").tree().root().AllData([&](SpawnSettings& each) {
            byHeight[each.transform().position().y] = each.id();
        });
        return byHeight;
    };
    auto before = ids(R"({"kind": "Probe", "name": "lamp", "at": [0, 1]}, {"kind": "Hold", "at": [[0, 2], [0, 3]]})");
    // Compared with the first source, the order is swapped, the lamp moves from height 1 to 9 and
    // the first hold from 2 to 0, while the second hold stays at 3. The lamp must keep its id
    // through all of that, and the second hold must not be disturbed by its neighbour's move.
    auto after = ids(R"({"kind": "Hold", "at": [[0, 0], [0, 3]]}, {"kind": "Probe", "name": "lamp", "at": [2, 9]})");
    EXPECT_EQ(after[9], before[1]);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_NE(before[2], before[3]);
    EXPECT_EQ(after[9], "C3B15064553") << "saves hold these ids, so the way they are made must never change";
}

TEST_F(LevelBaking, PutsThingsOnTheWallsThatTheGameDraws) {
    // Each shaft entry is a height, the centre's x and the width. At height 10 the centre is 3 and
    // the width 4, so the left edge is at 3 - 2 = 1; at height 20 the right edge is at 0 + 3 = 3.
    const LevelData& level = Load(R"("shaft": [[0, 0, 5], [10, 3, 4], [20, 0, 6]], "place": [
        {"kind": "Probe", "name": "on", "on": "left", "y": 5.2},
        {"kind": "Strip", "name": "along", "along": "right", "y": [12, 17]}])");
    EXPECT_NEAR(DrawnEdge(level, true, 10), 1, 0.3f);
    EXPECT_NEAR(DrawnEdge(level, false, 20), 3, 0.3f);

    const TransformProperties& on = level.FindPlacement("on")->transform();
    EXPECT_NEAR(on.position().x, DrawnEdge(level, true, 5.2f), 1e-4f);
    // A turn of -90 would point straight across from the left wall; the further 28 degrees tip it
    // downwards.
    EXPECT_NEAR(on.rotation(), -118, 8) << "its up points into the shaft, and down where the wall leans over";

    const SpawnSettings& along = *level.FindPlacement("along");
    // 21 points make 20 gaps over the 5 units from 12 to 17, so 0.25 of height each on average.
    ASSERT_EQ(along.points().size(), 21u);
    EXPECT_GT(along.points().front().y, along.points().back().y) << "the shaft lies to the line's right";
    for (const Vec2& local : along.points()) {
        // Points are stored relative to their placement, so its position is added before comparing
        // with the wall.
        const Vec2 point = local + along.transform().position();
        EXPECT_NEAR(point.x, DrawnEdge(level, false, point.y), 1e-4f);
    }
}

TEST_F(LevelBaking, DerivesBoundsHeightsAndBands) {
    const LevelData& level =
        Load(R"("bands": [[50, "Night"], [120, "Day"]], "exit": {"y": 130, "_cameraYLock": 4}, "place": [
        {"kind": "Strip", "name": "line", "at": [0, 10], "line": [[0, 0], [4, 3]], "step": 5},
        {"kind": "Mover", "name": "mover", "at": [0, 20], "tune": {"_type": "Circle", "_radius": 1.6}},
        {"kind": "Probe", "name": "zone", "at": [0, 30], "size": [2, 6]},
        {"kind": "Hold", "name": "hold", "at": [[0, 25], [0, 3]]}])");
    // The points span 4 by 3 from (0, 10), and the box is half a unit larger each way. The line's
    // length is 5, from the 3-4-5 triangle.
    EXPECT_EQ(level.FindPlacement("line")->Bounds(), (Rect{0, 10, 4.5f, 3.5f}));
    EXPECT_EQ(level.FindPlacement("line")->totalPointDistance(), 5);
    // The box reaches 2 to each side of (0, 20), which holds the whole circle of radius 1.6.
    EXPECT_EQ(level.FindPlacement("mover")->Bounds(), (Rect{-2, 18, 4, 4}));
    EXPECT_EQ(level.FindPlacement("zone")->Bounds(), (Rect{-1, 27, 2, 6}));
    // Copies from a list are named by their place in it, counted from 1, so hold1 is the one at
    // height 25. The zone at 30 is higher but does not count as grabbable.
    EXPECT_EQ(level.highestGrabbable(), level.FindPlacement("hold1")->id());
    // The exit's camera lock is written as an offset: 130 + 4 = 134.
    EXPECT_EQ(std::tuple(level.topY(), level.cameraExitYLock(), level.playerExitYLock()), std::tuple(130, 134, 137));

    // The source names no band below 50, yet the baked level has one from 0 with the theme "Day".
    // That makes three bands, at indices 0 to 2, and a band's own starting height already belongs
    // to it.
    EXPECT_EQ(level.GetThemeAtY(49.9f)->name(), "Day");
    EXPECT_EQ(level.GetThemeAtY(50)->name(), "Night");
    EXPECT_EQ(level.GetThemeAt(1)->name(), "Night");
    EXPECT_EQ(level.GetThemeAt(3), nullptr);
    EXPECT_EQ(level.GetAllThemePositions(), (std::vector<float>{0, 50, 120}));
}

TEST_F(LevelBaking, NumbersCollectablesFromTheBottomUpAroundThoseThatChoose) {
    const LevelData& level = Load(R"("place": [{"kind": "Seed", "name": "seed", "at": [[0, 9], [0, 2], [0, 5]]},
        {"kind": "Seed", "name": "chosen", "at": [0, 20], "_collectableID": 1}])");
    // By height the seeds are seed2 at 2, seed3 at 5 and seed1 at 9. They take 0, 2 and 3 in that
    // order, since 1 is already claimed by the chosen one, whose height of 20 plays no part.
    for (const auto& [name, number] : {std::pair("seed2", 0), {"chosen", 1}, {"seed3", 2}, {"seed1", 3}}) {
        EXPECT_EQ(level.FindPlacement(name)->GetDynamicField("_collectableID").value, number) << name;
    }
}

TEST_F(LevelBaking, NamesEachMistakeAndItsPlace) {
    std::string crowd = R"({"kind": "Hold", "at": [[0, 0])";
    // With the first one above, this makes 1024 holds within 51.15 units of height. It is the
    // crowding that counts: the spawner's tests bake 1100 probes spaced 0.2 apart without an
    // error.
    for (int i = 1; i < 1024; ++i) crowd += fmt::format(", [0, {}]", i * 0.05);
    const std::pair<std::string, std::string> placements[] = {
        {R"({"kind": "Hol", "at": [0, 1]})", R"(levels/test.json: place[0] "Hol": there is no kind "Hol")"},
        {R"({"kind": "Hold"})", R"(expected "at")"},
        {R"({"kind": "Hold", "at": [0, "1"]})", "at: expected a number"},
        {R"({"kind": "Hold", "at": [0, 1], "trun": 5})", R"(unknown or misplaced key "trun")"},
        {R"({"kind": "Hold", "on": "left", "y": 1})", "the level has no shaft"},
        {R"({"kind": "Strip", "at": [0, 1]})", R"(expected a "line")"},
        {R"({"kind": "Strip", "line": [[1, 1], [1, 1]]})", "two different points"},
        {R"({"kind": "Mistaken", "at": [0, 1]})", "wrong type"},
        {R"({"kind": "Checkpoint", "at": [0, 1]})", "saves refer to it"},
        {R"({"kind": "Probe", "at": [0, 1], "_numbr": 1})", R"(unknown override "_numbr"; it has _number, _whole)"},
        {R"({"kind": "Probe", "at": [0, 1], "_returns": 1})", "_returns: expected true or false"},
        {R"({"kind": "Probe", "at": [0, 1], "_group": "Pink"})", "_group: expected the name"},
        {R"({"kind": "Probe", "at": [0, 1], "_target": "nobody"})", "_target: expected the name of a placement"},
        {R"({"kind": "Mover", "at": [0, 1], "tune": {"_radios": 1}})", "_radios"},
        {R"({"kind": "Lawn", "line": [[0, 0], [1, 1]], "tune": {"_spacingRange": [0, 1]}})", "above zero"},
        {R"({"kind": "Hold", "name": "a", "at": [0, 1]}, {"kind": "Hold", "name": "a", "at": [0, 2]})", "place[1]"},
        {R"({"kind": "Probe", "name": "a", "at": [0, 1], "_target": "b"},
            {"kind": "Probe", "name": "b", "at": [0, 2], "_target": "a"})",
         "a > b > a"},
        {R"({"kind": "Seed", "name": "s", "at": [[0, 1], [0, 2]], "_collectableID": 3})", "that no other has"},
        {R"({"kind": "Seed", "name": "s", "at": [0, 1], "_collectableID": 10})", "a number below 10"},
        {R"({"kind": "Seed", "name": "s", "at": [[0, 0], [0, 1], [0, 2], [0, 3], [0, 4], [0, 5], [0, 6], [0, 7],
             [0, 8], [0, 9], [0, 10]]})",
         "at most 10 collectables"},
        {R"({"kind": "Tunnel", "line": [[0, 0], [0, 4]]})", "the level has no shaft"},
        {R"({"kind": "FloatingWall", "line": [[0, 0], [0, 4]]})", "an outline that encloses something"},
        {crowd + "]}", "1024 placements"},
    };
    for (const auto& [entries, expected] : placements) {
        EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, content.Bake(R"("place": [)" + entries + "]"));
    }
    const std::pair<std::string, std::string> levels[] = {
        {R"("shaft": [[5, 0, 5], [5, 0, 4]])", "rising height"},
        {R"("shaft": [[0, 0, 0]])", "width above zero"},
        {R"("bands": [[5, "Dusk"]])", "Dusk"},
        {R"("id": "intro")", "eleven hexadecimal"},
        {R"("exot": 5)", "exot"},
    };
    for (const auto& [keys, expected] : levels) EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, content.Bake(keys));
    // A refused bake must leave no output behind. This holds only while nothing in this test bakes
    // successfully before it.
    EXPECT_FALSE(std::filesystem::exists(content.dataFolder()));
}

}
}
