/*
 * Writes small pieces of content into a temporary folder, bakes them with the real Baker, and
 * inspects the sprites, bitmaps, level placements and errors that come out. A test first calls
 * Write for its sources, then Bake, and only then reads assets or DataFile. The tests of scenery
 * go through AddScenery and Dressed, which bake a plain shaft and hand back its placements.
 * Content stays in the folder between bakes of one test, so a later bake sees the earlier files as
 * well, unless a Write has replaced them.
 */
#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "game/level/LevelData.h"
#include "game/level/ThemeGroup.h"
#include "main/ProgramIcon.h"
#include "support/SourceDir.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The attributes and the body are put in as arguments, so braces inside them are not read as
// placeholders. ColouredSpritesShareNoPageWithGreyOnes relies on that to keep a "{}" in its body.
std::string Svg(std::string_view attributes, std::string_view body = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

// Each test gets a fixture and a temporary folder of its own, with "content" for the sources,
// "cache" for the baker and "data" for what DataFile writes.
class ArtBakeTest : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) { WriteFile(_folder / "content" / path, text); }

    /// The errors. The assets can be loaded afterwards.
    std::vector<std::string> Bake() {
        // A new Baker takes the place of the last one, but over the same content and cache
        // folders, so one test can bake several times.
        _baker.emplace(_folder / "content", _folder / "cache");
        std::vector<std::string> errors = _baker->Run();
        _baker->world();
        return errors;
    }

    /// What the last bake put in the data folder, read back from it.
    std::string DataFile(const std::string& path) {
        // Needs an earlier Bake, since the optional holds no baker before it.
        _baker->Write(_folder / "data");
        return ReadFile(_folder / "data" / path);
    }

    /// The least of the game's own content with which a level can be dressed.
    void AddScenery() {
        for (const char* path :
             {"builtin/materials/Flat.json", "builtin/shaders/Flat.glsl", "common/foliage/Kinds.json",
              "common/foliage/Templates.json", "common/render/RenderLayers.json"}) {
            Write(path, ReadFile(SourceDir() / "content" / path));
        }
        // One growth stands on the walls in layer FoliageFront1, the other on the bank in
        // FoliageBack1. The layers let a test tell the two apart among the placements.
        Write("themes/plain/Plain.scenery.json", R"({
            "banks": [{"group": "FoliageBack1"}], "channel": [0.2, 0.4], "rocks": {"radius": [0.6, 1]},
            "growth": [{"kind": "Bush", "on": "Walls", "fields": {"_layer": "FoliageFront1"}},
                       {"kind": "Bush", "on": "FoliageBack1", "fields": {"_layer": "FoliageBack1"}}]})");
        Write("common/Plain.json", R"({"type": "LevelTheme", "_decorationSet": "Plain"})");
    }

    /// Bakes a straight shaft, five units wide, and lists its placements.
    std::vector<const Game::Level::SpawnSettings*> Dressed(std::string_view keys) {
        // Doubled braces come out as single ones. The one real placeholder takes further keys of
        // the level, such as "scenery": 1, so the argument must be a list of JSON members without
        // braces around it.
        Write("levels/shaft.json", fmt::format(R"({{"theme": "Plain", "shaft": [[0, 0, 5], [40, 0, 5]], {}}})", keys));
        EXPECT_THAT(Bake(), IsEmpty());
        std::vector<const Game::Level::SpawnSettings*> records;
        // The pointers lead into the tree of the loaded level, not to copies, so read what you
        // need from them before you bake again.
        Assets::Get<Game::Level::LevelData>("shaft").tree().root().AllData(
            [&](auto& record) { records.push_back(&record); });
        return records;
    }

private:
    TempFolder _folder;
    // Empty until the first Bake. It is declared after the folder so that the baker is destroyed
    // first, while its files still exist.
    std::optional<Bake::Baker> _baker;
};

TEST_F(ArtBakeTest, TheIconIsDrawnForTheWindowAndArtLivesOnlyInBundles) {
    // The red covers only the upper half of the picture. It is found at three quarters of the
    // bitmap's height and not at one quarter, which shows that the bitmap's rows count from the
    // bottom up.
    Write("icon.svg", Svg(R"(viewBox="0 0 10 10")", R"(<rect width="10" height="5" fill="#f00"/>)"));
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Assets::Find<Sprite>("icon"), nullptr);
    const Bitmap icon = Bitmap::FromPng(DataFile(std::string(ProgramIcon::kFile)));
    EXPECT_EQ(icon.width(), ProgramIcon::kSide);
    EXPECT_EQ(icon.height(), ProgramIcon::kSide);
    EXPECT_EQ(icon.At(ProgramIcon::kSide / 2, ProgramIcon::kSide * 3 / 4), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(icon.At(ProgramIcon::kSide / 2, ProgramIcon::kSide / 4).a, 0);

    Write("odd/Stray.svg", Svg(R"(viewBox="0 0 10 10")"));
    EXPECT_THAT(Bake(), Contains(HasSubstr("odd/Stray.svg: nothing bakes a file of this kind here")));
}

TEST_F(ArtBakeTest, ASpriteKeepsItsSizePivotAndWayUpInsideACloseOutline) {
    // A hundred SVG units make one unit of the world, and y is turned over. The flag's box is 100
    // by 200 from (-20, -200), so its bounds start at (-0.2, 0) and measure 1 by 2. Its path
    // covers 0 to 0.6 across and 1 to 2 up.
    Write("common/Flag.svg", Svg(R"(viewBox="-20 -200 100 200")", R"(<path d="M0-200H60V-100H0Z" fill="#808080"/>)"));
    Write("common/Ball.svg", Svg(R"(viewBox="0 0 100 100")", R"(<circle cx="50" cy="50" r="50" fill="#fff"/>)"));
    ASSERT_THAT(Bake(), IsEmpty());
    const Sprite& flag = Assets::Get<Sprite>("Flag");
    const Sprite& ball = Assets::Get<Sprite>("Ball");

    // The ball's box starts at 0 0, yet its pivot is expected in the middle of the box. The flag
    // keeps the SVG's own origin as its pivot.
    EXPECT_EQ(ball.bounds(), (Rect{-0.5f, -0.5f, 1, 1}));
    EXPECT_EQ(ball.vertices().size(), 8U);
    EXPECT_EQ(flag.bounds(), (Rect{-0.2f, 0, 1, 2}));
    // The outline follows the path and not the box. The path's centre is (0.3, 1.5) and its half
    // sizes are 0.3 and 0.5, so every corner must lie 0.015 outside it on both axes.
    for (const Vec2& corner : flag.vertices()) {
        EXPECT_NEAR(std::abs(corner.x - 0.3f), 0.315f, 1e-4f);
        EXPECT_NEAR(std::abs(corner.y - 1.5f), 0.515f, 1e-4f);
    }

    ASSERT_EQ(flag.texture(), ball.texture());
    // Counts from the sprite's own corner of the page, so that the test does not depend on where
    // the packer puts the flag.
    const auto texel = [&](int x, int y) {
        return flag.texture()->bitmap().At(ToInt(flag.textureRect().x) + x, ToInt(flag.textureRect().y) + y);
    };
    // Height counts upwards here too: y 300 meets the path in the upper half of the sprite, and y
    // 100 the blank half below it.
    EXPECT_EQ(texel(100, 300), (Pixel{128, 128, 128, 255}));
    EXPECT_EQ(texel(100, 100), (Pixel{128, 128, 128, 0})) << "the colour goes on under transparent texels";
}

TEST_F(ArtBakeTest, SpritesThatDoNotFitOnePageGoOnAnother) {
    // Either sprite fits on a page alone, but the two do not fit on one together.
    for (const char* path : {"common/A.svg", "common/B.svg"})
        Write(path, Svg(R"(viewBox="0 0 520 520" data-mesh="rect")"));
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_NE(Assets::Get<Sprite>("A").texture(), Assets::Get<Sprite>("B").texture());
}

TEST_F(ArtBakeTest, ColouredSpritesShareNoPageWithGreyOnes) {
    // The placeholder for the colour passes through Svg unchanged and is filled in below. It needs
    // fmt::runtime because the format string is not a constant.
    const std::string square = Svg(R"(viewBox="0 0 10 10")", R"(<path d="M0 0H10V10H0Z" fill="{}"/>)");
    Write("common/Grey.svg", fmt::format(fmt::runtime(square), "#404040"));
    Write("common/White.svg", fmt::format(fmt::runtime(square), "#fff"));
    Write("common/Red.svg", fmt::format(fmt::runtime(square), "#c02020"));
    ASSERT_THAT(Bake(), IsEmpty());
    Texture* grey = Assets::Get<Sprite>("Grey").texture();
    // White counts as grey, so it must share the page. One coloured sprite on that page would make
    // IsGrey false for all of it.
    EXPECT_EQ(Assets::Get<Sprite>("White").texture(), grey);
    EXPECT_NE(Assets::Get<Sprite>("Red").texture(), grey);
    EXPECT_TRUE(grey->bitmap().IsGrey()) << "so that it is held with two channels";
}

TEST_F(ArtBakeTest, ACopyOfAnotherBundlesSpriteLiesOnItsOwnBundlesPage) {
    Write("builtin/Ring.svg", Svg(R"(viewBox="-50 -50 100 100")", R"(<circle r="50" fill="#fff"/>)"));
    Write("common/Leaf.svg", Svg(R"(viewBox="0 0 10 10")", R"(<path d="M0 0H10V10H0Z" fill="#808080"/>)"));
    // The source lies in builtin and the copy in common. Leaf is there to give common a page of
    // its own with which the copy's texture can be compared.
    Write("common/Shapes.json", R"({"Hoop": {"type": "SpriteCopy", "of": "builtin/Ring.svg"}})");
    ASSERT_THAT(Bake(), IsEmpty());
    const Sprite& ring = Assets::Get<Sprite>("Ring");
    const Sprite& hoop = Assets::Get<Sprite>("Hoop");
    EXPECT_EQ(hoop.texture(), Assets::Get<Sprite>("Leaf").texture());
    EXPECT_NE(hoop.texture(), ring.texture());
    // Only the page differs: the copy must keep the shape of its source, corner for corner.
    EXPECT_EQ(hoop.bounds(), ring.bounds());
    EXPECT_TRUE(std::ranges::equal(hoop.vertices(), ring.vertices()));
}

TEST_F(ArtBakeTest, MistakesNameTheirFile) {
    // Each row holds a path, the text of the file and a part of the expected complaint. The 9 must
    // follow the number of rows: one row too many does not compile, and one too few leaves a row
    // of empty strings.
    const std::array<std::array<std::string, 3>, 9> cases{{
        {"common/Text.svg", "hello", "<svg>"},
        {"common/NoBox.svg", Svg(R"(width="5")"), "viewBox"},
        {"common/Huge.svg", Svg(R"(viewBox="0 0 1e9 10")"), "data-resolution"},
        {"common/Border.svg", Svg(R"(viewBox="0 0 9 9" data-border="1 2")"), "data-border"},
        {"common/Torn.svg", Svg(R"(viewBox="0 0 9 9")", "<path"), "rsvg-convert"},
        {"common/Blend.glsl", "#pragma blend screen\nvoid main() {}", "line 1"},
        {"common/Copy.json", R"({"type": "SpriteCopy", "of": "builtin/Nothing.svg"})", "names no sprite's file"},
        {"themes/a/A.theme.json", R"({"inkz": {}})", "inkz"},
        {"themes/a/A.scenery.json", R"({"growth": [{"on": "Walls", "gap": [0, 0]}]})", "growth[0]: gap"},
    }};
    Write("themes/groups.json", "{}");
    // All the faulty files go into a single bake, so this also checks that one mistake does not
    // keep the others from being reported.
    for (const auto& [path, text, complaint] : cases) Write(path, text);
    const std::vector<std::string> errors = Bake();
    for (const auto& [path, text, complaint] : cases)
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(path), HasSubstr(complaint))));
}

TEST_F(ArtBakeTest, SceneryIsSeededAndCanBeLeftOut) {
    AddScenery();
    // Bakes the shaft again at every call and copies the bounds out, so that the results of
    // different bakes can be compared.
    const auto look = [&](std::string_view keys) {
        std::vector<Rect> bounds;
        for (const auto* record : Dressed(keys)) bounds.push_back(record->Bounds());
        return bounds;
    };
    const std::vector<Rect> first = look(R"("scenery": 1)");
    EXPECT_GT(first.size(), 100U);
    // The same seed must give the same bounds in the same order, since whole lists are compared.
    EXPECT_EQ(look(R"("scenery": 1)"), first);
    EXPECT_NE(look(R"("scenery": 2)"), first);
    // With the scenery left out, two placements remain.
    EXPECT_EQ(look(R"("scenery": false)").size(), 2U);
}

TEST_F(ArtBakeTest, GrowthOnAWallKeepsClearOfWhatTheLevelPlacesThere) {
    AddScenery();
    std::array<int, 2> patchesBySide{};
    // The lichen runs along the left wall from 0 to 40, the whole height of the shaft. The right
    // wall is left free, and serves as the control.
    for (const auto* record : Dressed(R"("place": [{"kind": "Lichen", "along": "left", "y": [0, 40]}])")) {
        const Vec2 place = record->transform().position();
        const bool inFront =
            ToInt(record->GetDynamicField("_layer").value) == static_cast<int>(Game::Level::ThemeGroup::FoliageFront1);
        // The comparison serves as the index: 0 is the left side, 1 the right. Only growth in
        // FoliageFront1 is counted, which is the layer that AddScenery gives to growth on walls.
        if (inFront && place.y > 0 && place.y < 40) ++patchesBySide.at(place.x > 0);
    }
    EXPECT_EQ(patchesBySide[0], 0);
    // Shows that growth does appear where nothing is placed. Without it, a bake that grew nothing
    // would satisfy the line above.
    EXPECT_GT(patchesBySide[1], 5);
}

TEST_F(ArtBakeTest, MoreBladesThanTheGameHoldsAreRefused) {
    AddScenery();
    // The line is 40 long and the spacing is fixed at 0.03, and 40 / 0.03 = 1333.3, which gives
    // the 1333 blades that the error must name.
    Write(
        "levels/thicket.json",
        R"({"theme": "Plain", "place": [{"kind": "Bush", "line": [[0, 0], [0, 40]], "tune": {"_spacingRange": [0.03, 0.03]}}]})");
    EXPECT_THAT(Bake(), Contains(AllOf(HasSubstr("thicket.json"), HasSubstr("1333 blades of FoliageBack1"))));
}

TEST_F(ArtBakeTest, PropsStandApartAndPourNothingOverWhatTheLevelPlaces) {
    AddScenery();
    // Anything that stands on one spot will do.
    Write("common/Marker.json",
          R"({"type": "FloatingWallConfiguration", "extends": "Silhouette", "_templateReference": "Silhouette"})");
    // Replaces the scenery that AddScenery wrote, so no growth is left in it. The ranges for drop
    // and size have equal ends, which gives each sort of prop a known scale.
    Write("themes/plain/Plain.scenery.json", R"({
        "rocks": {"gap": [1.5, 2], "radius": [0.6, 1]},
        "props": [{"kind": "Marker", "on": "BackgroundRocks", "size": [0.4, 0.4], "drop": [6, 6]},
                  {"kind": "Marker", "on": "Walls", "gap": [3, 3], "size": [0.3, 0.3]},
                  {"kind": "Marker", "on": "Walls", "gap": [3, 3], "size": [0.3, 0.3]}]})");
    // Points along the bush's line from (-2, 20) to (2, 20), one unit apart, that stand for the
    // whole of it.
    const std::vector<Vec2> placed{{-2, 20}, {-1, 20}, {0, 20}, {1, 20}, {2, 20}};
    std::vector<Vec2> falls;
    std::array<std::vector<Vec2>, 2> feetBySide;
    for (const auto* record : Dressed(R"("place": [{"kind": "Bush", "line": [[-2, 20], [2, 20]]}])")) {
        const Game::Level::TransformProperties& transform = record->transform();
        // The scale tells what a record is: a height of 6 is the drop of a prop on the rocks, and
        // 0.3 the size of a prop on a wall. Other records are passed over.
        if (transform.scale().y == 6.0f) falls.push_back(transform.position());
        if (transform.scale().y == 0.3f) feetBySide.at(transform.position().x > 0).push_back(transform.position());
    }

    EXPECT_GT(falls.size(), 3U);
    for (const Vec2& middle : falls) {
        for (const Vec2& held : placed) {
            // The position is the middle of a fall 6 high, so it covers 3 each way. A fall with
            // its middle at 22 covers 19 to 25 and so meets the bush at 20; it must then be at
            // least 0.75 to the side of every point.
            const bool under = held.y > middle.y - 3.0f && held.y < middle.y + 3.0f;
            EXPECT_FALSE(under && std::abs(held.x - middle.x) < 0.75f) << "a fall at " << middle.x << ", " << middle.y;
        }
    }
    for (const std::vector<Vec2>& feet : feetBySide) {
        EXPECT_GT(feet.size(), 4U);
        for (const Vec2& foot : feet) {
            // The feet of both wall entries are mixed in one list for each side, so the distance
            // must hold between the two entries as well as within each. The first half of the
            // condition lets a foot meet itself.
            for (const Vec2& other : feet) EXPECT_TRUE(foot == other || glm::distance(foot, other) >= 2.5f);
        }
    }
}

}
}
