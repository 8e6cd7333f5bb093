/*
 * Checks the canvas that draws circles into a texture of its own, melts near ones together and
 * lays the result over the scene in theme colours. The fixture keeps the circles in a deque and
 * registers each with the canvas, which picks the live ones in view every frame up to a limit of
 * 20. Tests then compare points of the picture, or the count of circles rendered. Displays and
 * toppers are components that put circles of their own on the same canvas.
 */
#include <deque>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelTheme.h"
#include "render/layers/RenderLayers.h"
#include "render/metaballs/MetaballCanvas.h"
#include "render/metaballs/MetaballCircleDisplay.h"
#include "render/metaballs/MetaballTopper.h"
#include "support/Stage.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace Game;
using Level::ThemeGroup;

// The channels decide both the colour and the company: this set shows as Player, the next as
// ChaserGrabPoint, and the two do not melt together.
constexpr Vec4 kCreature(1, 0, 1, 1);
constexpr Vec4 kChaser(0, 1, 0, 0);

class MetaballTest : public Stage {
protected:
    MetaballTest() {
        Open(R"("Canvas": {"components": {"MetaballCanvas": {"_camera": "/Camera", "_renderLayer": 17, "_cacheSize": 20,
            "_materialMetaballs": "MetaballCircle", "_materialBlit": "MetaballComposite", "_clearColor": [0, 0, 0, 0]}}})");
        canvas().SetTheme(theme());
    }

    static MetaballCanvas& canvas() { return *MetaballCanvas::instance(); }
    static const Level::LevelTheme& theme() { return Assets::Get<Level::LevelTheme>("Emberdeep"); }
    static Color ColorOf(ThemeGroup group) { return theme().SampleThemeColor(group, 0.5f); }

    MetaballCircle& Circle(Vec2 position, float radius, const Vec4& channels = kCreature) {
        // The canvas is handed a reference, and a deque does not move its elements when more are
        // added.
        canvas().Add(circles.emplace_back(position, radius, 4.0f, channels, true));
        return circles.back();
    }

    std::deque<MetaballCircle> circles;
};

TEST_F(MetaballTest, ALoneCircleIsSeenAtItsRadiusAndNearOnesMeltWithinAChannel) {
    Circle({-3, 3}, 1.0f);
    Circle({-3.6f, -3}, 0.5f);
    Circle({-2.4f, -3}, 0.5f);
    Circle({2.4f, -3}, 0.5f);
    Circle({3.6f, -3}, 0.5f, kChaser);
    Shoot();

    // The edge is at x = -2, so 0.1 inside is coloured and 0.1 outside is black.
    EXPECT_TRUE(Shows({-2.1f, 3}, ColorOf(ThemeGroup::Player)));
    EXPECT_EQ(At({-1.9f, 3}), kBlack);
    // The pair's edges are at -3.1 and -2.9. This point lies in the gap and is filled only because
    // the circles melt. The pair on the right has the same gap but differing channels, and the gap
    // stays open.
    EXPECT_TRUE(Shows({-3, -3}, ColorOf(ThemeGroup::Player)));
    EXPECT_EQ(At({3, -3}), kBlack);
    EXPECT_TRUE(Shows({3.6f, -3}, ColorOf(ThemeGroup::ChaserGrabPoint)));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);

    // Destroying the circles is enough to take them off the canvas, with no call to Remove.
    circles.clear();
    Shoot();
    EXPECT_EQ(At({-3, 3}), kBlack);
    // Read from the texture itself, at the place where the large circle was.
    EXPECT_EQ(canvas().renderTexture()->ReadPixels().At(20, 80), Pixel());
}

TEST_F(MetaballTest, OnlyLiveCirclesInViewCountAndTheLatestAreDroppedFromACrowd) {
    Circle({0, 0}, 0.0f);
    Circle({0, 0}, 1.0f).setActive(false);
    Circle({9, 0}, 1.0f);
    canvas().Remove(Circle({0, 0}, 1.0f));
    // Circle has added it already, so this second Add must not make it count twice. At 8.9 it
    // still counts as in view, while the one at 9 does not.
    canvas().Add(Circle({8.9f, 0}, 1.0f));
    Step();
    EXPECT_EQ(canvas().renderCount(), 1);

    for (int i = 0; i < 19; ++i) Circle({-3, 0}, 0.2f);
    // With the one left from above and the nineteen small ones the limit of 20 is reached, so this
    // circle is left out.
    Circle({2, 0}, 0.5f);
    Shoot();
    EXPECT_EQ(canvas().renderCount(), 20);
    EXPECT_EQ(At({2, 0}), kBlack);
}

TEST_F(MetaballTest, TakesItsDepthFromATableAssignedAfterItWoke) {
    Spawn(R"({"position": [0, 0, -1], "components": {"SpriteRenderer": {"_sprite": "Square"}}})");
    Circle({0, 0}, 1.0f);
    // The canvas woke without a table. It has to take up its depth now, or the square at -1 would
    // cover the circle.
    RenderLayers::Assign(&Assets::Get<RenderLayers>("RenderLayers"));
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, ColorOf(ThemeGroup::Player)));
}

TEST_F(MetaballTest, TheTextureFollowsTheScreenSize) {
    Circle({1, 2}, 0.5f);
    Shoot();
    Screen::setSize(101, 160);
    Shoot();
    // Half the screen's size, rounded down: 101 gives 50.
    EXPECT_EQ(canvas().renderTexture()->width(), 50);
    EXPECT_EQ(canvas().renderTexture()->height(), 80);
    EXPECT_TRUE(Shows({1, 2}, ColorOf(ThemeGroup::Player)));
}

TEST_F(MetaballTest, ADisplayIsOnTheCanvasWhileEnabledAndMayFollowItsScale) {
    auto& display = Spawn(R"({"position": [2, 3], "scale": [2, 5], "rotation": 30,
        "components": {"MetaballCircleDisplay": {"_radius": 0.3, "_useScale": true}}})")
                        .RequireComponent<MetaballCircleDisplay>();
    Step();
    EXPECT_EQ(canvas().renderCount(), 1);
    // The radius follows the x scale, 0.3 * 2, and not the 5 in y.
    EXPECT_FLOAT_EQ(display.radius(), 0.6f);
    // The bounds reach four radii from the centre: 2 + 4 * 0.6 = 4.4.
    EXPECT_NEAR(display.bounds().xMax(), 4.4f, 1e-5f);
    display.setEnabled(false);
    EXPECT_FALSE(canvas().Contains(display));
}

TEST_F(MetaballTest, ATopperIsACentredRowThatSimmers) {
    const auto& topper =
        Spawn(R"({"position": [1, 0], "components": {"MetaballTopper": {}}})").RequireComponent<MetaballTopper>();
    Step();
    ASSERT_EQ(canvas().renderCount(), 15);
    // Fifteen bubbles at steps of 0.2 span 2.8, which is 1.4 to either side of x = 1.
    EXPECT_NEAR(topper.bubbles().front().circle.position.x, -0.4f, 1e-5f);
    EXPECT_NEAR(topper.bubbles().back().circle.position.x, 2.4f, 1e-5f);
    const float radius = topper.bubbles().front().circle.radius();
    Step(30);
    EXPECT_NE(topper.bubbles().front().circle.radius(), radius);
}

}
}
