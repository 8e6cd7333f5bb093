/*
 * Checks how the grass renderer stores, moves and draws blades, and how foliage elements fill it.
 * Blades go in through Add, or from elements placed by Plant, under a group and a layer, and a few
 * frames must pass before the layer's packed data and the picture reflect them. Two fixtures open
 * a stage with a renderer on it: one counts blades and probes colours, the other measures the
 * drawn shape of one blade against the arc it should follow. The motion test needs neither and
 * calls StepBlade directly.
 */
#include <nlohmann/json.hpp>

#include <deque>
#include <optional>
#include <ranges>

#include "elements/kit/WindReceiver.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/graphics/Graphics.h"
#include "game/level/AbstractElement.h"
#include "game/level/IThemeProvider.h"
#include "game/level/LevelTheme.h"
#include "game/level/SpawnSettings.h"
#include "render/grass/GrassRenderer.h"
#include "support/SourceDir.h"
#include "support/Stage.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace Game;
using Level::LevelTheme;
using enum Level::ThemeGroup;

constexpr int kThornSprite = 8;

// Two wide and three tall, so a straight blade rooted at {-3, -4} has its tip at {-3, -1}.
GrassData Blade(Vec2 position, float bend = 0.0f, bool swings = false) {
    return {position, 0.0f, 2.0f, 3.0f, kThornSprite, bend, false, swings};
}

/// One theme below height 50 and another above.
class TwoBands final : public Level::IThemeProvider {
public:
    // The border belongs to the upper band: 49.9 answers theme 0 and 50 answers theme 1.
    LevelTheme* GetThemeAtY(float y) const override { return GetThemeAt(y < 50.0f ? 0 : 1); }
    LevelTheme* GetThemeAt(int index) const override {
        return Assets::Find<LevelTheme>(index == 0 ? "Mossfall" : "Emberdeep");
    }
    int GetThemeCount() const override { return 2; }
    std::vector<float> GetAllThemePositions() const override { return {0.0f, 50.0f}; }
};

class GrassTest : public Stage {
protected:
    GrassTest() {
        options.workerCount = 2;
        // Two layers in each of the two bands make four: 0 and 1 for the lower band, 2 and 3 for
        // the upper. The tests below address layers by these numbers.
        Open(R"("Grass": {"components": {"GrassRenderer": {"_camera": "/Camera", "_material": "Blade", "_layerData": [
            {"themeColor": "FoliageBack2", "movementScale": [1, 0.2]}, {"themeColor": "FoliageBack1"}]}}})");
        themes.GetThemeAt(0)->ApplyTheme();
        grass().Init(themes);
    }

    static GrassRenderer& grass() { return *GrassRenderer::instance(); }

    // A change to a layer shows in its count only after frames have run, so the count is read two
    // frames later.
    int CountAfterRebuild(int layer) {
        Step(2);
        return grass().layer(layer).grassCount();
    }

    /// Spawns a foliage element as the spawner would.
    AbstractElement& Plant(const std::string& kind, const std::string& configuration, std::vector<Vec2> line,
                           int seed = 5) {
        // The number of records so far keeps the names apart, so a test can plant several
        // elements.
        const std::string name = fmt::format("Planted{}", records.size());
        assets().Add("GrassConfiguration", name, configuration);
        auto* tuning = &Assets::Get<Configurations::ElementConfiguration>(name);
        // A deque leaves its elements where they are when it grows at the end, so this reference
        // and those to earlier records stay valid.
        Level::SpawnSettings& record = records.emplace_back("", tuning, Level::TransformProperties({0, 1}, {1, 1}, 0),
                                                            std::vector<Level::DynamicField>(), seed);
        record.setPoints(std::move(line));
        auto& element = Instantiate(Assets::Get<Template>(kind)).RequireComponent<AbstractElement>();
        // The record's fields go onto the element before Spawn and its transform after. That
        // transform lifts the element by one, so a line point {0, 0} lies at {0, 1} in the world.
        record.ApplyTo(element);
        element.Spawn(tuning, nullptr);
        element.SetTransform(record.transform());
        return element;
    }

    TwoBands themes;
    std::deque<Level::SpawnSettings> records;
};

TEST_F(GrassTest, BladesAreDrawnBentInTheirBandsColourAndOnlyInView) {
    EXPECT_EQ(grass().GetLayer(FoliageBack1, 49.9f), 1);
    // Walls has no layer of its own here and gets the first one of the upper band.
    EXPECT_EQ(grass().GetLayer(Walls, 50.0f), 2);
    // Height -1 lies below the start of the first band. This blade is expected not to be drawn,
    // which the black at {0, 0.5} confirms.
    grass().Add(0, grass().GetLayer(FoliageBack1, -1.0f), Blade({0, 0}));
    grass().Add(0, 1, Blade({-3, -4}));
    grass().Add(0, grass().GetLayer(FoliageBack1, 50.0f), Blade({2, -4}, 1.2f));
    grass().Add(0, 1, Blade({0, 30}));
    Step();
    Shoot();

    EXPECT_TRUE(Shows({-3, -2.4f}, themes.GetThemeAt(0)->SampleThemeColor(FoliageBack1, 0.5f)));
    // The arc has radius 3 / 1.2 = 2.5. Halfway up, at an angle of 0.6, it passes {2.44, -2.59},
    // close to the point probed.
    EXPECT_TRUE(Shows({2.47f, -2.55f}, themes.GetThemeAt(1)->SampleThemeColor(FoliageBack1, 0.5f)));
    // An unbent blade would cover this point.
    EXPECT_EQ(At({2, -2.4f}), kBlack);
    EXPECT_EQ(At({0, 0.5f}), kBlack);
    // Of the four blades added two are drawn, with 20 triangles each.
    EXPECT_EQ(Graphics::Statistics().triangles, 2 * 20);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1) << "layers of two colours with nothing between them";
}

/// The foliage of the game's scenes as its source writes it, seen by the stage's camera.
std::string GameFoliage(std::optional<int> rows) {
    const auto display = ParseJson(ReadFile(SourceDir() / "content/common/render/Display.json"), "Display.json");
    // A copy, so that the camera and the rows can be replaced without touching the parsed
    // document.
    Engine::Json foliage = display->at("Foliage");
    foliage.erase("type");
    Engine::Json& renderer = foliage["components"]["GrassRenderer"];
    renderer["_camera"] = "/Camera";
    if (rows) renderer["_segments"] = *rows;
    return R"("Foliage": )" + foliage.dump();
}

/// One tall, wide thorn at a time, drawn by the game's own foliage renderer or by one whose blades have fewer rows.
class BladeShapeTest : public Stage {
protected:
    static constexpr Vec2 kFoot{-3.5f, -4.5f};
    static constexpr float kWidth = 2.5f;
    static constexpr float kHeight = 9.0f;

    /// Answers the turn of the tip as drawn: the sway moves it a little from the one it rests at.
    float Draw(float turn, std::optional<int> rows = {}) {
        Open(GameFoliage(rows));
        themes.GetThemeAt(0)->ApplyTheme();
        // Fetched after Open, since a test may call Draw twice and each call opens the stage anew.
        GrassRenderer& grass = *GrassRenderer::instance();
        grass.Init(themes);
        const int layer = grass.GetLayer(FoliageBack1, 0.0f);
        grass.Add(0, layer, {kFoot, 0.0f, kWidth, kHeight, kThornSprite, turn, false, false});
        Step(2);
        Shoot();
        return grass.layer(layer).packedData()[0].x;
    }

    /// How far the middle of the drawn blade lies from the circular arc of its length and turn, at a share of that
    /// length: in pixels towards the arc's centre. It weighs the pixels within one of the arc's normal there by their
    /// brightness, the blade being the only thing on black.
    float OffsetFromArc(float turn, float share) const {
        const float radius = kHeight / turn;
        const float angle = turn * share;
        // The blade leaves its foot straight up and bends to the right for a positive turn. With a
        // turn of 1.6 the radius is 5.625, and the middle of the arc lies at about {-1.79, -0.47}.
        const Vec2 onArc = kFoot + radius * Vec2(1.0f - std::cos(angle), std::sin(angle));
        const Vec2 inward(std::cos(angle), -std::sin(angle));
        const Vec2 centre = camera().WorldToScreenPoint(onArc);
        // Mapping two world points gives the normal in screen space, whichever way the screen's y
        // axis runs.
        const Vec2 normal = glm::normalize(camera().WorldToScreenPoint(onArc + inward) - centre);
        constexpr int kReach = 24;
        float weights = 0.0f;
        float sum = 0.0f;
        for (int y = FloorToInt(centre.y) - kReach; y <= FloorToInt(centre.y) + kReach; ++y) {
            for (int x = FloorToInt(centre.x) - kReach; x <= FloorToInt(centre.x) + kReach; ++x) {
                if (x < 0 || y < 0 || x >= kScreenSide || y >= kScreenSide) continue;
                const Vec2 offset = Vec2(x, y) + 0.5f - centre;
                // With a unit normal the cross product is the distance from the normal's line, so
                // this keeps a strip two pixels wide that runs across the blade.
                if (std::abs(Cross(normal, offset)) > 1.0f) continue;
                const Pixel pixel = picture().At(x, y);
                const auto weight = static_cast<float>(pixel.r + pixel.g + pixel.b);
                weights += weight;
                sum += weight * glm::dot(normal, offset);
            }
        }
        // Infinity when nothing there is lit, so a missing blade cannot pass for one that lies
        // close to its arc.
        return weights > 0.0f ? sum / weights : std::numeric_limits<float>::infinity();
    }

    TwoBands themes;
};

// A blade of n rows is n equal chords of its arc, whose middles miss it by its length times its turn over 8 n squared:
// four pixels here for three rows, a third of one for the game's ten.
TEST_F(BladeShapeTest, AStrongBendIsDrawnWithEveryRowOfTheStripAndStaysOnItsArc) {
    struct Place {
        float share;
        bool isJoint;  ///< Of three rows; the others are the middles of their chords.
    };
    constexpr Place kPlaces[] = {
        {1.0f / 6, false}, {1.0f / 3, true}, {0.5f, false}, {2.0f / 3, true}, {5.0f / 6, false}};
    const float turn = Draw(1.6f);
    ASSERT_NEAR(turn, 1.6f, 0.02f);
    for (const Place& place : kPlaces) EXPECT_LT(std::abs(OffsetFromArc(turn, place.share)), 1.0f) << place.share;

    // The sway has to match the first drawing, or the offsets of the two could not be compared.
    // This call also replaces the picture measured below.
    EXPECT_NEAR(Draw(1.6f, 3), turn, 1e-6f);
    for (const auto& [share, isJoint] : kPlaces) {
        const float offset = OffsetFromArc(turn, share);
        if (isJoint) EXPECT_LT(std::abs(offset), 1.25f) << share << " with three rows";
        // A chord lies on the inner side of its arc, so the offset has to be positive here and its
        // sign is kept. The joints lie on the arc itself and may miss it either way.
        if (!isJoint) EXPECT_GT(offset, 2.0f) << share << " with three rows";
    }
}

TEST_F(BladeShapeTest, AGentleBendIsDrawnWithAsFewRowsAsKeepItOnItsArc) {
    const float turn = Draw(0.09f);
    // At a turn of 0.11 three rows miss the arc by 9 * 0.11 / 72, about 0.014 units. At the twenty
    // pixels a unit that the four pixels above imply, that is 0.28 of a pixel.
    ASSERT_LT(std::abs(turn), 0.11f) << "within a third of a pixel of its arc on three rows";
    // Copied, because the next Draw overwrites the picture.
    const Bitmap folded = picture();
    EXPECT_NEAR(Draw(0.09f, 3), turn, 1e-6f);
    const auto differ = std::ranges::count_if(std::views::iota(0, kScreenSide * kScreenSide), [&](int i) {
        return folded.At(i % kScreenSide, i / kScreenSide) != picture().At(i % kScreenSide, i / kScreenSide);
    });
    EXPECT_EQ(differ, 0) << "the rows between fall onto those three";
}

TEST_F(GrassTest, RemovingAGroupTakesItsBladesWhereverTheyAreOnTheirWay) {
    // The blades have gone through no, one or two frames when their group is removed, so each
    // stage on the way into the layer is covered.
    for (int frames = 0; frames < 3; ++frames) {
        grass().Add(1, 0, Blade({0, 0}));
        grass().Add(2, 0, Blade({0, 0}));
        Step(frames);
        grass().RemoveAll(1);
        // Removing a group that is already gone must change nothing.
        grass().RemoveAll(1);
        // The blades of group 2 are kept from pass to pass, one more each time.
        EXPECT_EQ(CountAfterRebuild(0), frames + 1);
    }
    grass().RemoveAll(2);
    // Added right after the removal of its own group, this blade must survive it.
    grass().Add(2, 0, Blade({0, 0}));
    EXPECT_EQ(CountAfterRebuild(0), 1);
}

TEST_F(GrassTest, AFullLayerDropsTheRestAndANewLevelStartsEmpty) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1024; ++i) grass().Add(0, 3, Blade({0, 0}));
        // In the second round the layer is full already and takes none of the new blades.
        EXPECT_EQ(CountAfterRebuild(3), 1023);
    }
    grass().Add(0, 3, Blade({0, 0}));
    Step();
    // Init comes while the last blade may still be on its way, and must drop that one as well as
    // the stored ones.
    grass().Init(themes);
    EXPECT_EQ(CountAfterRebuild(3), 0);
}

TEST(GrassMotionTest, ACreatureComingCloserPushesABladeWhichThenSwingsBackPastItsRest) {
    const auto bendAfter = [](Vec2 position, Vec2 direction) {
        GrassTip tip;
        StepBlade(Blade({0, 0}), tip, {position, direction, 0.2f, 1.0f, 1.0f / 60}, {0, 0});
        return tip.bend;
    };
    // The creature stands left of the blade and moves towards it. The expected bend works out at
    // about 0.056.
    EXPECT_NEAR(bendAfter({-0.45f, 0.1f}, {0.2f, 0}), 0.5f * 0.2f * 400 / 60 * 5 / 60, 1e-5f);
    // Moving away gives no push, and neither does passing at 3.3, above the blade's height of 3.
    EXPECT_EQ(bendAfter({-0.45f, 0.1f}, {-0.2f, 0}), 0.0f);
    EXPECT_EQ(bendAfter({-0.45f, 3.3f}, {0.2f, 0}), 0.0f);

    for (const bool swings : {false, true}) {
        GrassTip tip{1.0f, -1.0f, 0.0f, 1.0f};
        float furthestBack = 1.0f;
        // Twenty seconds at sixty frames a second, enough for both kinds to come to rest.
        for (int frame = 0; frame < 1200; ++frame) {
            StepBlade(Blade({0, 0}, 0.0f, swings), tip, {.deltaTime = 1.0f / 60}, {0, 0});
            furthestBack = std::min(furthestBack, tip.bend);
        }
        EXPECT_EQ(furthestBack < -0.2f, swings);
        EXPECT_NEAR(tip.bend, 0.0f, 0.02f);
    }
}

TEST_F(GrassTest, AGustMakesAnElementsBladesSwayHarder) {
    auto& element = Plant("Grass", R"({"_layers": ["FoliageBack2"]})", {{4, 0}, {-4, 0}});
    const auto stir = [&] {
        // Lets the blades settle into the current wind before the reference is taken, so the
        // second call measures the gust and not its onset.
        Step(120);
        const float before = grass().layer(0).packedData()[3].x;
        float furthest = 0.0f;
        for (int i = 0; i < 240; ++i) {
            Step();
            furthest = std::max(furthest, std::abs(grass().layer(0).packedData()[3].x - before));
        }
        return furthest;
    };
    const float calm = stir();
    EXPECT_GT(calm, 0.0f);
    element.RequireComponent<WindReceiver>().EventWindStateChanged(true);
    EXPECT_GT(stir(), 2.0f * calm);
}

TEST_F(GrassTest, AStripCarriesItsSpacingRoundCornersAndLooksTheSameEachTime) {
    const std::string evenly = R"({"_spacingRange": [1, 1]})";
    // The line is 3.5 long, so a spacing of 1 puts blades at 0, 1, 2 and 3 along it. The one at 2
    // has 1.5 upwards and 0.5 to the right behind it, across the short piece of 0.25, and stands
    // at {0.5, 2.5} once lifted by one.
    const std::vector<Vec2> line{{0, 0}, {0, 1.5f}, {0.25f, 1.5f}, {2, 1.5f}};
    const auto heightsOf = [&](int seed) {
        auto& bush = Plant("Bush", evenly, line, seed);
        EXPECT_EQ(CountAfterRebuild(1), 4);
        const auto blades = grass().layer(1).matrices();
        EXPECT_NEAR(glm::distance(blades[0].origin + blades[0].yAxis, Vec2(1, 1)), 0.0f, 1e-5f)
            << "on the line's right";
        EXPECT_NEAR(glm::distance(blades[2].origin, Vec2(0.5f, 2.5f)), 0.0f, 1e-5f);
        std::vector<float> heights;
        for (const Vec4& data : grass().layer(1).packedData()) heights.push_back(data.z);
        // Takes the blades away again, so that the next planting also finds an empty layer and
        // counts four.
        bush.object().SetActive(false);
        return heights;
    };
    const std::vector<float> first = heightsOf(5);
    EXPECT_EQ(heightsOf(5), first);
    EXPECT_NE(heightsOf(6), first);
    EXPECT_EQ(CountAfterRebuild(1), 0);
}

TEST_F(GrassTest, LichenPutsTallerTuftsBehindItsRow) {
    Plant("Lichen", R"({"_spacingRange": [0.125, 0.125], "_sizeRange": [0.2, 0.2], "_heightSpikeFrequency": 1})",
          {{0, 0}, {8, 0}});
    // 8 / 0.125 = 64, so there is no further tuft on the end point.
    EXPECT_EQ(CountAfterRebuild(0), 64);
    EXPECT_GE(grass().layer(1).grassCount(), 8);
    EXPECT_LE(grass().layer(1).grassCount(), 40);
    for (const Vec4& tuft : grass().layer(1).packedData()) EXPECT_FLOAT_EQ(tuft.z, 0.5f);
}

TEST_F(GrassTest, ABadConfigurationNeitherHangsNorCrashes) {
    for (const char* kind : {"Grass", "Lichen", "Bush"}) {
        for (const char* bad : {R"({"_spacingRange": [0, -1]})", R"({"_spriteIndexes": []})", R"({"_layers": []})"}) {
            // The line has a piece of no length and one of a billion units, so a spacing that is
            // not positive, or a loop bounded by length alone, would show here.
            Plant(kind, bad, {{0, 0}, {0, 0}, {1e9f, 0}}).object().SetActive(false);
        }
        // A single point has no length to plant along. These elements stay active and must still
        // add nothing to the count.
        Plant(kind, "{}", {{0, 0}});
    }
    EXPECT_EQ(CountAfterRebuild(0) + CountAfterRebuild(1), 0);
}

}
}
