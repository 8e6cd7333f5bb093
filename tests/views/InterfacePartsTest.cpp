/*
 * Tests single parts of the interface on a bare canvas: melting shapes, the selector, the loader,
 * the canvas scaler and colour blending. Shapes are judged by pixels near their edges, in canvas
 * units from the centre with y upwards. The selector and loader are judged by the callbacks they
 * make, and the scaler and colours by plain sums that need no canvas.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/CanvasStage.h"
#include "views/components/ComponentLoader.h"
#include "views/components/ComponentSelector.h"
#include "views/components/MetaballUIDisplay.h"
#include "views/components/PelmoCanvasScaler.h"
#include "views/components/PerceptualColor.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace View::Components;
using InterfacePartsTest = CanvasStage;

// Nothing is opaque black, the colour seen where no shape is drawn.
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kNothing{0, 0, 0, 1};

TEST_F(InterfacePartsTest, MetaballsMeltWithinALayerAndShowOnlyInsideItsViewport) {
    OpenCanvas(R"(
        "A": {"components": {"Rect": {"_position": [-31, 40], "_size": [120, 60]}, "MetaballUIDisplay": {"_layer": "Layer3"}}},
        "B": {"components": {"Rect": {"_position": [31, 40], "_size": [60, 60]}, "MetaballUIDisplay": {"_layer": "Layer3"}}},
        "Other": {"components": {"Rect": {"_position": [0, -50], "_size": [60, 60]}, "MetaballUIDisplay": {"_layer": "Layer1"}}},
        "Whole": {"components": {"MetaballUIViewport": {"_layer": "Layer3", "_color": "#ff0000"}}},
        "Half": {"components": {"Rect": {"_anchor": "LeftColumn", "_size": [200, 0]}, "MetaballUIViewport": {"_layer": "Layer1", "_color": "#0000ff"}}})");
    Shoot();
    // B is centred at 31 and 60 wide, so its right edge is at 61: 58 is inside and 64 outside.
    EXPECT_TRUE(ShowsAt(58, 40, kRed));
    EXPECT_TRUE(ShowsAt(64, 40, kNothing));
    EXPECT_TRUE(ShowsAt(0, 46, kRed)) << "the neck between the two";
    // Other spans -30 to 30, but its viewport covers only the left of the canvas, so the same
    // shape shows at -10 and not at 10.
    EXPECT_TRUE(ShowsAt(-10, -50, kBlue));
    EXPECT_TRUE(ShowsAt(10, -50, kNothing));
    // 2 * 1.54 * 30 = 92.4, so the layer's bounds are wider than the rectangle's own 60.
    EXPECT_NEAR(MetaballUICanvas::instance->GetBoundsForLayer(MetaballUICanvas::Layer::Layer1).width, 2 * 1.54f * 30,
                0.01f);

    // B now spans -90 to -30 in height, so the point at -70 lies inside it.
    Get<RectTransform>("B").setAnchoredY(-60);
    Node("Other").object().SetActive(false);
    Shoot();
    EXPECT_TRUE(ShowsAt(31, -70, kRed)) << "in the very frame of the move";
    EXPECT_TRUE(ShowsAt(-10, -50, kNothing));
}

TEST_F(InterfacePartsTest, BlobMeltsIntoItsLobes) {
    OpenCanvas(
        R"("Blob": {"components": {"Rect": {"_size": [160, 80]}, "Blob": {"_corner": 30, "_melt": 30, "_color": "#ff0000"}},
        "children": {"Lobe": {"components": {"Rect": {"_anchor": "Top", "_size": [60, 60]}, "BlobLobe": {}}}}})");
    Shoot();
    // The lobe is centred on the blob's top edge at 40 with a radius of 30, so it reaches up to
    // 70.
    EXPECT_TRUE(ShowsAt(0, 67, kRed));
    // The blob ends at a height of 40, and this point is about 33.1 from the lobe's centre, beyond
    // its 30.
    EXPECT_TRUE(ShowsAt(33, 43, kRed)) << "in neither shape, but in the fillet";
    // Inside the 160 by 80 rectangle but cut off by its rounding: the corner's centre is (50, 10),
    // and the point is about 36.8 from it.
    EXPECT_TRUE(ShowsAt(76, 36, kNothing));
}

TEST_F(InterfacePartsTest, SelectorReadsNothingOutOfRange) {
    Open();
    SceneObject& object = Instantiate(Assets::Get<Template>("Selector"));
    auto& selector = object.RequireComponent<ComponentSelector>();
    auto& next = object.transform().Find("Next")->RequireComponent<Button>();
    std::vector<int> changes;
    selector.onValueChanged.Add(&object, [&](int index) { changes.push_back(index); });

    // With no items a click must report nothing. From -1, three clicks on two items report 0 and
    // 1; the third finds the end and is not reported.
    selector.Setup({}, 0);
    next.onClick();
    selector.Setup({"a", "b"}, -1);
    EXPECT_EQ(selector.currentLabel(), "");
    for (int i = 0; i < 3; ++i) next.onClick();
    EXPECT_THAT(changes, testing::ElementsAre(0, 1));
    EXPECT_EQ(object.GetComponentInChildren<Label>()->text(), "b");
    EXPECT_FALSE(next.interactable());
}

TEST_F(InterfacePartsTest, LoaderReportsOnceItIsOutOfSight) {
    Open();
    auto& loader = Instantiate(Assets::Get<Template>("Loader")).RequireComponent<ComponentLoader>();
    int hidden = 0;
    // The loader is not showing yet, so this callback comes at once. The one after Show has to
    // wait for the loader to disappear, which is why the count is first 1 and later 2.
    loader.Hide([&] { ++hidden; });
    loader.Show();
    loader.Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    StepSeconds(0.5);
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(loader.object().activeSelf());
}

TEST(CanvasScalerTest, LeavesRoomForAPanelOnEveryScreenAndFollowsAResize) {
    const PelmoCanvasScaler scaler;
    for (const Vec2& screen : {Vec2(540, 960), Vec2(386, 900), Vec2(1080, 2520), Vec2(1080, 2160), Vec2(1536, 2048)}) {
        // Dividing by the scale gives the canvas in its own units. It must be at least 540 wide
        // and 1280 high, less a little for rounding, and at most about 977 wide for an 88 unit
        // button to keep 9% of the width.
        const Vec2 canvas = screen / scaler.ScaleFor(screen);
        EXPECT_GE(canvas.x, 540);
        EXPECT_GE(canvas.y, 1279.9f);
        EXPECT_GE(88 / canvas.x, 0.09f) << "the smallest button";
    }
    EXPECT_FLOAT_EQ(scaler.ScaleFor({1080, 1920}), 2 * scaler.ScaleFor({540, 960}));
}

TEST(PerceptualColorTest, ConvertsBothWaysAndBlendsTheShortWayRound) {
    EXPECT_LT(LABColor::Distance(LABColor(kRed), {53.23f, 80.11f, 67.22f}), 0.05f);
    for (const Color& color : {kRed, kBlue, Color(0.02f, 0.5f, 0.3f, 1)}) {
        EXPECT_LT(glm::distance(LABColor(color).ToColor(), color), 0.002f);
    }
    // Hues 350 and 10 are 20 degrees apart by way of 0. Halfway is 350 + 10 = 360 in one direction
    // and 10 - 10 = 0 in the other, as the result is not wrapped.
    EXPECT_FLOAT_EQ(LCHColor::Lerp({50, 40, 350}, {50, 40, 10}, 0.5f).H, 360);
    EXPECT_FLOAT_EQ(LCHColor::Lerp({50, 40, 10}, {50, 40, 350}, 0.5f).H, 0);

    const Color grey{0.5f, 0.5f, 0.5f, 0.25f};
    const LCHColorGradient gradient(grey, kBlue);
    // Grey has no hue, so its hue is NaN, which must not spread into the blend. The ends come back
    // exactly, alpha included, while halfway the alpha is 1 and not the mean of 0.625.
    EXPECT_TRUE(std::isnan(gradient.color1.H));
    EXPECT_EQ(gradient.Sample(0), grey);
    EXPECT_EQ(gradient.Sample(1), kBlue);
    EXPECT_FALSE(glm::any(glm::isnan(gradient.Sample(0.5f))));
    EXPECT_EQ(gradient.Sample(0.5f).a, 1);
}

}
}
