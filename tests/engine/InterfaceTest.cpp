/*
 * Drives canvases described in JSON with made-up touches and wheel turns, then checks the
 * rectangles, pixels and events that come out. A test opens its canvas first, finds nodes by
 * slash-separated paths and sends input through the shared driver. The expected numbers fit a
 * canvas of 200 by 200 units with y pointing up: OnScreen counts from the bottom left corner,
 * while Touch and ShowsAt count from the centre.
 */
#include "engine/ui/Interface.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "framework/view/UISafeArea.h"
#include "support/CanvasStage.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// kNothing is opaque black, the colour expected where no image was painted.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1}, kNothing{0, 0, 0, 1};

/// Writes down the gestures that reach it.
struct Gestures final : Component, IPressHandler, IDragHandler {
    // The trailing space parts the names, so comparing one string checks both which gestures came
    // and their order.
    void OnPointerClick(const PointerEvent&) override { seen += "click "; }
    void OnBeginDrag(const PointerEvent&) override { seen += "begin "; }
    void OnEndDrag(const PointerEvent&) override { seen += "end "; }
    std::string seen;
};

class InterfaceTest : public CanvasStage {
protected:
    Rect OnScreen(std::string_view path) const { return Node(path).matrix().Bounds(RectTransform::Of(Node(path))); }

    void Drag(Vec2 from, Vec2 to, int frames = 4) {
        driver().Down(from);
        // Counting from 1 makes the last move land exactly on the target before the finger lifts.
        // With 4 frames the stops are at 25, 50, 75 and 100 percent of the way.
        for (int i = 1; i <= frames; ++i)
            driver().Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        driver().Up();
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const PressTarget& target : Interface::instance().FindPressTargets()) names.push_back(target.name);
        return names;
    }
};

TEST_F(InterfaceTest, RectanglesFollowTheirAnchorsAndLayoutsSkipWhatIsOff) {
    OpenCanvas(R"(
        "Corner": {"components": {"Rect": {"_anchor": "TopRight", "_pivot": [1, 1], "_position": [-10, -20], "_size": [30, 40]}},
                   "children": {"Same": {}}},
        "Row": {"components": {"Rect": {"_anchor": "BottomRow", "_position": [0, 10], "_size": [-40, 20]}}},
        "List": {"components": {"Rect": {"_size": [50, 0]}, "LayoutGroup": {"_spacing": 4, "_padding": [6, 0], "_fitContent": true}},
                 "children": {"A": {"components": {"Rect": {"_size": [50, 20]}}},
                              "Off": {"active": false, "components": {"Rect": {"_size": [50, 90]}}},
                              "B": {"components": {"Rect": {"_size": [10, 30]}}}}})");
    // "Same" has no Rect of its own and must fill its parent. The parent's top right corner is at
    // (200 - 10, 200 - 20), which puts its low corner at (160, 140).
    EXPECT_EQ(OnScreen("Corner/Same"), (Rect{160, 140, 30, 40}));
    // Along a stretched anchor the size is added to the parent's: 200 - 40 = 160.
    EXPECT_EQ(OnScreen("Row"), (Rect{20, 0, 160, 20}));
    // The height is 6 of padding + 20 + 4 of spacing + 30 = 60. Counting the inactive child would
    // add its 90 and one more gap.
    EXPECT_EQ(OnScreen("List"), (Rect{75, 70, 50, 60}));
    EXPECT_EQ(OnScreen("List/B"), (Rect{95, 70, 10, 30}));

    // The right edge goes to 200 - 70 = 130, so a width of 50 starts at 80 and replaces the
    // stretched one.
    Get<RectTransform>("Row").SetInsetAndSizeFromParentEdge(Edge::Right, 70, 50);
    EXPECT_EQ(OnScreen("Row"), (Rect{80, 0, 50, 20}));
}

TEST_F(InterfaceTest, SafeAreaLimitsOnlyItsLowEdgesAndKeepsIgnoredOnes) {
    OpenCanvas(
        R"("Safe": {"components": {"Rect": {"_anchor": "Fill"}, "UISafeArea": {"_maxOffset": 50, "_ignoreLeft": true}}})");
    Interface::instance().setSafeInsets({10, 80, 5, 80});
    Step();
    // The left inset of 10 is ignored, the bottom one of 80 is cut to 50, and the right one gives
    // 200 - 5 = 195. The top inset keeps its full 80, because the limit does not hold there, and
    // ends at 120.
    EXPECT_EQ(OnScreen("Safe"), Rect::FromMinMax({0, 50}, {195, 120}));
}

TEST_F(InterfaceTest, PaintsInTreeOrderThroughMasksGroupsCornersAndFills) {
    OpenCanvas(R"(
        "Window": {"components": {"Rect": {"_position": [-50, 50], "_size": [40, 40]}, "Mask": {}}, "children": {
            "Under": {"components": {"Rect": {"_size": [90, 90]}, "Image": {"_color": "#ff0000"}}},
            "Over": {"components": {"Rect": {"_size": [10, 10]}, "Image": {"_color": "#00ff00"}}}}},
        "Disc": {"components": {"Rect": {"_position": [50, 50], "_size": [80, 80]}, "Image": {"_corner": 999}, "CanvasGroup": {"_alpha": 0.5}}},
        "Dial": {"components": {"Rect": {"_position": [-50, -50], "_size": [80, 80]},
                                "Image": {"_sprite": "Circle", "_fill": "Radial", "_fillAmount": 0.3}}})");
    Shoot();
    EXPECT_TRUE(ShowsAt(-50, 50, kGreen));
    EXPECT_TRUE(ShowsAt(-35, 50, kRed));
    // This is 5 units outside the mask, yet well inside the child, which is 90 wide.
    EXPECT_TRUE(ShowsAt(-25, 50, kNothing)) << "masked";
    // The huge corner is cut to half the side, 40. This point lies about 35 from the disc's centre
    // and the next about 47, though both are inside the square. White at half alpha over black
    // gives 0.5.
    EXPECT_TRUE(ShowsAt(75, 75, {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(ShowsAt(83, 83, kNothing)) << "rounded off";
    // A fill of 0.3 sweeps 108 degrees clockwise from the top. This point lies at about 99
    // degrees, the next two at 135 and 315.
    EXPECT_TRUE(ShowsAt(-20, -55, kWhite)) << "just past a quarter";
    EXPECT_TRUE(ShowsAt(-30, -70, kNothing));
    EXPECT_TRUE(ShowsAt(-70, -30, kNothing));
}

TEST_F(InterfaceTest, ButtonTakesOnlyTapsThatReachItAndEndOnIt) {
    OpenCanvas(R"(
        "Play": {"components": {"Rect": {"_size": [60, 60]}, "Button": {}}, "children": {"Face": {"components": {"Image": {"_blocksPointer": true}}}}},
        "Cover": {"active": false, "components": {"Image": {"_color": "#00000000", "_blocksPointer": true}}})");
    int clicks = 0;
    auto& button = Get<Button>("Play");
    button.onClick.Add(&button, [&] { ++clicks; });

    driver().Tap(Touch(20, 20));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Reachable(), ElementsAre("Play"));
    // The button reaches 30 units from the centre, so one drag ends off it and the other starts
    // off it. Neither may click, which the last check of the counter covers.
    Drag(Touch(0, 0), Touch(80, 0));
    Drag(Touch(80, 0), Touch(0, 0));

    // Each entry blocks the button and then lifts the block, so the next one starts from a working
    // button. Cover is fully transparent and must catch the tap all the same.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { Node("Cover").object().SetActive(on); },
        [&](bool on) { button.setInteractable(!on); },
        [&](bool on) { button.transform().setLocalScale(on ? 0.0f : 1.0f); },
    };
    for (const auto& obstruct : obstacles) {
        obstruct(true);
        driver().Tap(Touch(0, 0));
        EXPECT_THAT(Reachable(), IsEmpty());
        obstruct(false);
    }
    // The button goes away between press and release, so the release must find nothing to click.
    driver().Down(Touch(0, 0));
    button.object().Destroy();
    Step();
    driver().Up();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, BackdropGetsWhatMissesTheInterfaceAndNamesPlacesInTheWorld) {
    OpenCanvas(R"("Panel": {"components": {"Rect": {"_size": [60, 60]}, "Image": {"_blocksPointer": true}}})");
    auto& map = Spawn(R"({"components": {"PointerBackdrop": {}}, "children": {
        "Seen": {"position": [3, 3], "components": {"Pressable": {"_pressName": "Level 1"}}},
        "Covered": {"components": {"Pressable": {}}},
        "Beyond": {"position": [0, 9], "components": {"Pressable": {}}}}})")
                    .AddComponent<Gestures>();

    driver().Tap(Touch(0, 0));
    driver().Tap(Touch(60, 60));
    // The drag starts on the backdrop and lifts over the panel. Its end must still go to the
    // component that got its beginning, without a second click.
    Drag(Touch(60, 60), Touch(0, 0));
    EXPECT_EQ(map.seen, "click begin end ");
    // The target is listed by its _pressName, not by its node's name. Covered lies behind the
    // panel and must be left out.
    EXPECT_THAT(Reachable(), ElementsAre("Level 1"));
    EXPECT_FALSE(Interface::instance().IsPointerOver({160, 160}));
}

TEST_F(InterfaceTest, ScrollViewTakesTheFingerFromAButtonGlidesAndSpringsBackWhilePaused) {
    OpenCanvas(
        R"("Window": {"components": {"Rect": {"_size": [100, 100]}, "Mask": {}, "ScrollView": {"_content": "List"}}, "children": {
        "List": {"components": {"Rect": {"_anchor": "TopRow", "_pivot": [0.5, 1], "_size": [0, 400]}, "Button": {}, "Image": {"_blocksPointer": true}}}}})");
    // Gliding and springing back must not depend on game time, which stands still from here on.
    Time::setTimeScale(0);
    auto& scroll = Get<ScrollView>("Window");
    Get<Button>("Window/List").onClick.Add(&scroll, [] { ADD_FAILURE() << "a drag is no click"; });

    // The list hangs from 50 down to -350, so the finger is over the list but below the mask,
    // which ends at -50.
    Drag(Touch(0, -70), Touch(0, 0));
    EXPECT_EQ(scroll.verticalPosition(), 1) << "the masked part is not touched";

    Drag(Touch(0, -40), Touch(0, 40));
    const float released = scroll.verticalPosition();
    // The list can scroll by 400 - 100 = 300 units, so 0.8 means 60 of them, less than the 80 the
    // finger travelled.
    EXPECT_NEAR(released, 0.8f, 0.05f);
    Step(10);
    EXPECT_LT(scroll.verticalPosition(), released - 0.1f);

    scroll.setVerticalPosition(1);
    Drag(Touch(0, 40), Touch(0, -90));
    // Being 0.05 past the top means an overshoot of more than 15 units.
    EXPECT_GT(scroll.verticalPosition(), 1.05f);
    StepSeconds(1.5);
    EXPECT_NEAR(scroll.verticalPosition(), 1, 0.001f);
}

TEST_F(InterfaceTest, TheMouseWheelMovesTheScrollViewUnderItAStepANotchAndItGivesAtTheEnds) {
    OpenCanvas(
        R"("Window": {"components": {"Rect": {"_size": [100, 100]}, "Mask": {}, "ScrollView": {"_content": "List"}}, "children": {
        "List": {"components": {"Rect": {"_anchor": "TopRow", "_pivot": [0.5, 1], "_size": [0, 400]}, "Image": {"_blocksPointer": true}}}}})");
    Time::setTimeScale(0);
    auto& scroll = Get<ScrollView>("Window");
    // Turns the position, which is 1 at the top, into units scrolled: 300 is the list's 400 less
    // the window's 100.
    const auto pixelsDown = [&] { return (1 - scroll.verticalPosition()) * 300; };

    driver().Wheel(Touch(0, -70), -1);
    EXPECT_EQ(pixelsDown(), 0) << "the masked part is not under the mouse";
    driver().Wheel(Touch(0, 0), -1);
    EXPECT_NEAR(pixelsDown(), 20, 0.01f) << "a fifth of the view";
    driver().Wheel(Touch(30, 30), -2.5f);
    EXPECT_NEAR(pixelsDown(), 70, 0.01f) << "a touchpad turns it by less than a notch";
    driver().Wheel(Touch(0, 0), 1);
    Step(30);
    EXPECT_NEAR(pixelsDown(), 50, 0.01f) << "it stays where the wheel left it";

    for (const float notches : {3.0f, -20.0f}) {
        float furthest = 0;
        for (int turn = 0; turn < 20; ++turn) {
            driver().Wheel(Touch(0, 0), notches);
            // The distance is taken from the first turn on, so that turn must already reach the
            // end: 3 notches are 60 units against the 50 left, and 20 notches are 400 against 300.
            furthest = std::max(furthest, std::abs(pixelsDown() - (notches > 0 ? 0 : 300)));
        }
        EXPECT_GT(furthest, 5);
        EXPECT_LT(furthest, 20.01f) << "it gives a step at most, however fast the wheel spins";
        StepSeconds(1.5);
        EXPECT_NEAR(pixelsDown(), notches > 0 ? 0 : 300, 0.5f);
    }
}

TEST_F(InterfaceTest, SliderJumpsToATouchAndStopsAtItsEnds) {
    OpenCanvas(R"("Slider": {"components": {"Rect": {"_size": [100, 40]}, "Image": {"_blocksPointer": true},
                                            "Slider": {"_track": ".", "_filled": "Filled", "_handle": "Handle"}},
        "children": {"Filled": {"components": {"Rect": {"_anchor": "Fill"}}}, "Handle": {"components": {"Rect": {"_anchor": "Left"}}}}})");
    std::vector<float> values;
    auto& slider = Get<Slider>("Slider");
    slider.onValueChanged.Add(&slider, [&](float value) { values.push_back(value); });

    driver().Tap(Touch(25, 0));
    EXPECT_EQ(OnScreen("Slider/Filled"), (Rect{50, 80, 75, 40}));
    // The two moves pass x = 62 and x = 99, both beyond the slider's end at 50. Values are
    // reported on a change, so neither the repeated 0.75 nor the second 1 shows up.
    Drag(Touch(25, 0), Touch(99, 70), 2);
    EXPECT_THAT(values, ElementsAre(0.75f, 1.0f));
}

}
}
