/*
 * Checks the side walls, which are drawn and given colliders section by section as the camera
 * reaches them, and the bounce walls, whose segments are handed over anew for each frame. The
 * fixture opens a side wall renderer and a configuration with two upright sections. Place puts an
 * element with that shape into the scene, and tests then move the camera, run a frame, and look
 * for walls with a ray or in the picture. Bounce tests spawn a renderer of their own.
 */
#include "engine/graphics/Graphics.h"
#include "engine/physics/Physics.h"
#include "game/level/AbstractElement.h"
#include "game/level/IThemeProvider.h"
#include "game/level/LevelTheme.h"
#include "render/walls/BounceWallRenderer.h"
#include "render/walls/SideWallRenderer.h"
#include "support/Stage.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace Game;
using Level::ThemeGroup;

/// Mossfall, and Emberdeep from a height of 10 on.
class TwoBands final : public Level::IThemeProvider {
public:
    // Falls between the two sections of the fixture, the lower one ending at 4 and the upper one
    // starting at 22, so each lies wholly in one band.
    static constexpr float kBorder = 10.0f;

    Level::LevelTheme* GetThemeAtY(float y) const override { return GetThemeAt(y < kBorder ? 0 : 1); }
    Level::LevelTheme* GetThemeAt(int index) const override {
        return &Assets::Get<Level::LevelTheme>(index == 0 ? "Mossfall" : "Emberdeep");
    }
    int GetThemeCount() const override { return 2; }
    std::vector<float> GetAllThemePositions() const override { return {0.0f, kBorder}; }
};

class WallTest : public Stage {
protected:
    WallTest() {
        Open(
            R"("Walls": {"layer": "Wall", "components": {"SideWallRenderer": {"_camera": "/Camera", "_material": "Flat", "_prewarmCount": 1}}})");
        SideWallRenderer::instance()->SetTheme(theme());
        // Two upright sections, far apart: from x = -1 to 1, and from x = -2 to 0.
        assets().Add("SideWallConfiguration", "Pillars", R"({"_tree": {"_flatNodes": [{"yMin": -4, "yMax": 30, "data": [
            {"controlPoint0": [-1, -12, 1], "point0": [-1, -4, 1], "point1": [-1, 4, 1], "controlPoint1": [-1, 12, 1]},
            {"controlPoint0": [-2, 14, 0], "point0": [-2, 22, 0], "point1": [-2, 30, 0], "controlPoint1": [-2, 38, 0]}]}]}})");
    }

    static const Level::LevelTheme& theme() { return Assets::Get<Level::LevelTheme>("Mossfall"); }

    static AbstractElement& Place(bool leftEdge) {
        auto& wall = Instantiate(Assets::Get<Template>("SideWall")).RequireComponent<AbstractElement>();
        // Set before Spawn. A positive value closes the left edge and a negative one leaves it
        // open.
        wall.SetDynamicField({"_leftEdge", leftEdge ? 1.0f : -1.0f});
        wall.Spawn(&Assets::Get<Configurations::ElementConfiguration>("Pillars"), nullptr);
        // Shifts the sections by two: the lower one runs from x = 1 to 3 and the upper one from 0
        // to 2.
        wall.SetTransform({{2, 0}, {1, 1}, 0});
        return wall;
    }

    /// The x at which a ray from the left first meets a wall; 99 for none.
    static float FirstWallAt(float y) {
        // Only the wall layer is asked for, which the fixture's renderer object is on.
        const auto hit = Physics::Linecast({-9, y}, {9, y}, LayerMask::Of("Wall"));
        // Rounded to hundredths, so the tests can compare with exact numbers. 99 lies beyond the
        // ray's end at 9 and cannot be a real hit.
        return hit ? std::round(hit->point.x * 100.0f) / 100.0f : 99.0f;
    }
};

TEST_F(WallTest, ASectionIsSeenAndSolidOnlyWhileInView) {
    AbstractElement& wall = Place(true);
    Step();
    // Step has run a frame but no picture was taken, so the colliders cannot depend on drawing.
    EXPECT_EQ(FirstWallAt(0), 1.0f) << "also with nothing drawn";
    EXPECT_EQ(FirstWallAt(26), 99.0f);

    camera().transform().setPosition(Vec2(0, 26));
    Shoot();
    EXPECT_EQ(FirstWallAt(0), 99.0f);
    EXPECT_EQ(FirstWallAt(26), 0.0f);
    EXPECT_TRUE(Shows({1, 26}, theme().SampleThemeColor(ThemeGroup::Walls, 0.5f)));
    // The upper section's right edge is at x = 2, so this is just outside.
    EXPECT_EQ(At({2.2f, 26}), kBlack);

    for (int trip = 0; trip < 6; ++trip) {
        // The camera goes back and forth between heights 0 and 26 and ends at 26, so the ray cast
        // after the wall is switched off looks at the section that was in view.
        camera().transform().setPosition(Vec2(0, trip % 2 * 26));
        Step();
    }
    // Without reuse every trip would leave more children under the renderer.
    EXPECT_EQ(SideWallRenderer::instance()->transform().childCount(), 4) << "colliders are reused";

    wall.object().SetActive(false);
    Step();
    EXPECT_EQ(FirstWallAt(26), 99.0f);
}

TEST_F(WallTest, EachSectionWearsTheWallsOfItsBand) {
    const TwoBands bands;
    SideWallRenderer::instance()->SetTheme(theme(), &bands);
    Place(true);
    const Color below = theme().SampleThemeColor(ThemeGroup::Walls, 0.5f);
    const Color above = bands.GetThemeAt(1)->SampleThemeColor(ThemeGroup::Walls, 0.5f);
    // If the two themes had the same wall colour, the checks below could not tell the bands apart.
    ASSERT_NE(Pixel::From(below), Pixel::From(above));

    // The lower section is visited again at the end, so that a colour left over from the upper one
    // would show.
    for (const auto& [y, colour] : {std::pair{0.0f, below}, {26.0f, above}, {0.0f, below}}) {
        camera().transform().setPosition(Vec2(0, y));
        Shoot();
        EXPECT_TRUE(Shows({1, y}, colour)) << "at " << y;
    }
}

TEST_F(WallTest, AnEdgeCanBeLeftOpen) {
    Place(false);
    Step();
    // The ray passes the open left edge at 1 and meets the right one at 3.
    EXPECT_EQ(FirstWallAt(0), 3.0f);
}

TEST_F(WallTest, BounceSegmentsAreOneDrawAndLastOneFrame) {
    auto& renderer = Spawn(R"({"components": {"BounceWallRenderer": {"_material": "Themed", "_sprite": "Square"}}})")
                         .RequireComponent<BounceWallRenderer>();
    theme().ApplyTheme();
    renderer.Init();
    const float row = theme().GetTextureV(ThemeGroup::Bounce);
    // All segments lie on the same spot. Seven more are added than fit in a frame, and the
    // triangles counted below show that 1023 are drawn, two for each.
    for (int i = 0; i < 1030; ++i) renderer.AddToRenderer(Affine::From({2, 2}, 0, Vec2(0.5f)), row);
    Shoot();
    EXPECT_TRUE(Shows({2, 2}, theme().SampleThemeColor(ThemeGroup::Bounce, 1.0f)));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().triangles, 2 * 1023);
    // Nothing was added since the last picture, so nothing may be left of the earlier segments.
    Shoot();
    EXPECT_EQ(At({2, 2}), kBlack);
}

TEST_F(WallTest, BounceSegmentsOfTwoBandsShareTheirDraw) {
    auto& renderer = Spawn(R"({"components": {"BounceWallRenderer": {"_material": "Themed", "_sprite": "Square"}}})")
                         .RequireComponent<BounceWallRenderer>();
    const auto& embers = Assets::Get<Level::LevelTheme>("Emberdeep");
    theme().ApplyTheme();
    renderer.Init();
    renderer.AddToRenderer(Affine::From({-2, 2}, 0, Vec2(0.5f)), theme().GetTextureV(ThemeGroup::Bounce));
    // The row travels with the segment. Only the first theme was applied, yet a segment with the
    // other theme's row must show that theme's colour without a draw of its own.
    renderer.AddToRenderer(Affine::From({2, 2}, 0, Vec2(0.5f)), embers.GetTextureV(ThemeGroup::Bounce));
    Shoot();
    EXPECT_TRUE(Shows({-2, 2}, theme().SampleThemeColor(ThemeGroup::Bounce, 1.0f)));
    EXPECT_TRUE(Shows({2, 2}, embers.SampleThemeColor(ThemeGroup::Bounce, 1.0f)));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

}
}
