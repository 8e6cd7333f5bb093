/*
 * Checks the chain from a touched switch through an optional relay to its doors, along with the
 * vines that show its state. The logical state, such as open or triggered, changes at once, while
 * the door's vines and the switch's own vines move over the following frames, so the tests read
 * the two separately. Some tests take pictures and compare pixels with theme colours, or count
 * draw calls. Others carry the states through streaming, resets, checkpoints and stored runs.
 */
#include "elements/switches/DoorElement.h"
#include "elements/switches/MultiTargetElement.h"
#include "elements/switches/SwitchElement.h"
#include "elements/switches/SwitchVine.h"
#include "engine/data/Assets.h"
#include "engine/data/Codec.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/geometry/UtilsLines.h"
#include "game/GameEngine.h"
#include "game/level/LevelSpawner.h"
#include "game/level/LevelTheme.h"
#include "game/level/SpawnSettings.h"
#include "game/player/Player.h"
#include "support/Stage.h"

namespace Pelmo::Tests {
namespace {

using namespace Game::Elements;
using Engine::Vec2;
using Game::Level::ThemeGroup;

class SwitchesTest : public Scenario {
protected:
    bool IsOpen(const char* door) const { return Element<DoorElement>(door).IsOpen(); }
    SwitchElement& orb(const char* name) const { return Element<SwitchElement>(name); }

    /// How far the door's front vine is from where it lies when shut.
    float Withdrawn(const char* door) const {
        const auto* vine = Element<DoorElement>(door).transform().Find("DoorFromBothSides/Left3");
        // This vine rests at a local height of 3.3 in a shut door, so the result is 0 when shut
        // and above 2.5 once the door has fully opened.
        return vine->localPosition().y - 3.3f;
    }

    const Engine::LineRenderer& Vine(const char* name, const char* element = "switch") const {
        return orb(element).transform().Find(name)->RequireComponent<Engine::LineRenderer>();
    }
    // The points are copied out and stay in the vine's local space, so callers must transform them
    // before comparing them with places in the world.
    static std::vector<Vec2> PathOf(const Engine::LineRenderer& vine) {
        return {vine.positions().begin(), vine.positions().end()};
    }
    /// In the world, the point at that share of the vine's length from its root.
    static Vec2 Along(const Engine::LineRenderer& vine, float share) {
        const std::vector<Vec2> path = PathOf(vine);
        return vine.transform().TransformPoint(
            UtilsLines::SamplePolyline(path, share, UtilsLines::GetPolylineDistance(path)));
    }

    /// In the world, a point well inside one of the two lobes of a vine's tip, which point the way the vine grows.
    static Vec2 OnTipLeaf(const Engine::Transform& tip, float side) {
        const Engine::Rect drawing = tip.RequireComponent<Engine::SpriteRenderer>().sprite()->bounds();
        // A fifth of the way from the middle to the side, and halfway up: the art's notch lies between the lobes.
        return tip.TransformPoint(drawing.center() + drawing.size() * Vec2(0.2f * side, 0.1f));
    }
    // The point is projected with the camera as it stands now, so the picture has to be taken
    // before the camera moves on.
    static testing::AssertionResult Shows(const Engine::Bitmap& picture, Vec2 worldPoint, const Engine::Color& color) {
        return PictureShows(picture, Engine::Camera::main()->WorldToScreenPoint(worldPoint), color);
    }

    // The field takes effect when the element is spawned, so it is spawned again with the
    // configuration it already has.
    void Override(Game::AbstractElement& element, const Game::Level::DynamicField& field) {
        element.SetDynamicField(field);
        element.Spawn(element.settings()->configuration(), &engine());
    }

    /// The switch lies on the way from the first hold to the second.
    void OpenTheGate() {
        StartLevelAt("practice-switches", "hold1");
        JumpTo("hold2");
        // A failed assertion here ends only this helper, and the calling test goes on.
        ASSERT_TRUE(IsOpen("gate"));
    }
};

TEST_F(SwitchesTest, ADoorBlocksUntilItsSwitchIsTouchedWhichFiresOnce) {
    StartLevelAt("practice-switches", "hold2");
    Sling(90.0f, 1.0f);
    // Even a sling of full strength must not carry the player past the shut gate in any of these
    // frames.
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        ASSERT_LT(player().position().y, PlaceOf("gate").y);
    }

    OpenTheGate();
    StepSeconds(0.8);
    EXPECT_GT(Withdrawn("gate"), 2.5f);
    EXPECT_EQ(orb("switch").vineDelta(), 0.0f);
    // The gentle second touch has to leave the gate open, since this switch fires once and does
    // not toggle.
    SlingAt(PlaceOf("switch"), 0.15f);
    WaitUntil([&] { return glm::distance(player().position(), PlaceOf("switch")) < 0.3f; }, 2.0);
    EXPECT_TRUE(IsOpen("gate"));
}

TEST_F(SwitchesTest, ATouchDrawsTheVinesBackIntoTheirRootsWithTheirTipsOnWhatIsLeft) {
    StartLevelAt("practice-switches", "hold1");
    // The colour is turned into a pixel, so it can be compared exactly with one from the picture.
    const Engine::Pixel walls = Engine::Pixel::From(
        Engine::Assets::Get<Game::Level::LevelTheme>("Emberdeep").SampleThemeColor(ThemeGroup::Walls, 0.5f));
    const auto shows = [&](const Engine::Bitmap& picture, const Engine::LineRenderer& vine, float share) {
        const Vec2 pixel = Engine::Camera::main()->WorldToScreenPoint(Along(vine, share));
        return picture.At(Engine::RoundToInt(pixel.x), Engine::RoundToInt(pixel.y)) == walls;
    };
    const auto expectShown = [&](float share) {
        for (const char* name : {"Vine1", "Vine2"}) {
            const Engine::LineRenderer& vine = Vine(name);
            EXPECT_EQ(vine.positions().size(), 10U) << name << " keeps its whole line";
            // The line is never shortened. The part that has drawn back is hidden by the offset,
            // which is the rest of the share: with 0.55 left it is 0.45.
            EXPECT_FLOAT_EQ(vine.properties().GetFloat(Engine::PropertyId("_Offset")), 1.0f - share) << name;
            const std::vector<Vec2> path = PathOf(vine);
            const Vec2 tip(vine.transform().Find("Tip")->localPosition());
            EXPECT_LT(UtilsLines::DistanceToPolyLine(tip, path), 1e-4f) << name;
            // The tip must lie on the line and at the same share, so it sits at the end of what
            // still shows. Both are in the vine's local space.
            EXPECT_NEAR(UtilsLines::GetDeltaOnPolyline(path, tip, UtilsLines::GetPolylineDistance(path)), share, 1e-4f)
                << name;
        }
    };
    expectShown(1.0f);
    Engine::Bitmap picture = driver().Shot();
    EXPECT_TRUE(shows(picture, Vine("Vine2"), 0.25f) && shows(picture, Vine("Vine2"), 0.75f));

    Sling(105.0f, 0.8f);
    WaitUntil([&] { return orb("switch").IsTriggered(); }, 2.0);
    // The vine is caught about halfway. With a share between 0.4 and 0.55, the point at 0.25 is
    // still drawn and the one at 0.75 is gone.
    WaitUntil([&] { return orb("switch").vineDelta() < 0.55f; }, 0.8);
    const float share = orb("switch").vineDelta();
    ASSERT_GT(share, 0.4f);
    expectShown(share);
    picture = driver().Shot();
    EXPECT_TRUE(shows(picture, Vine("Vine2"), 0.25f)) << "what is left of it";
    EXPECT_FALSE(shows(picture, Vine("Vine2"), 0.75f)) << "what has drawn back";

    StepSeconds(0.8);
    expectShown(0.0f);
}

TEST_F(SwitchesTest, ItsVinesAndTipsWearTheWallsOfItsOwnThemeAndItsOrbAndBurstItsOwnGroup) {
    StartLevelAt("practice-switches", "hold1");
    const auto& theme = Engine::Assets::Get<Game::Level::LevelTheme>("Emberdeep");
    // The hard mode theme serves as a second set of colours. If its walls matched the first
    // theme's, a vine in the wrong theme would pass unnoticed, so the test stops there.
    const Game::Level::LevelTheme& other = *theme.hardModeTheme();
    ASSERT_NE(Engine::Pixel::From(theme.SampleThemeColor(ThemeGroup::Walls, 0.5f)),
              Engine::Pixel::From(other.SampleThemeColor(ThemeGroup::Walls, 0.5f)));
    // The toggle stands beside the switch, in the level's theme, and the switch takes another.
    Engine::Transform& toggle = orb("toggle").transform();
    // The toggle keeps its own depth and moves to 1.6 units right of the switch, so that one
    // picture shows both.
    toggle.setPosition(Engine::Vec3(PlaceOf("switch") + Vec2(1.6f, 0.0f), toggle.position().z));
    orb("switch").SetTheme(other);
    // Half drawn back, so that the tips stand clear of the orbs.
    for (const char* element : {"switch", "toggle"}) {
        for (const char* name : {"Vine1", "Vine2"})
            orb(element).transform().Find(name)->RequireComponent<SwitchVine>().Show(0.5f);
    }
    const Engine::Bitmap picture = driver().Shot();

    // Each element is paired with the theme it must wear. Only the switch was given the other one,
    // so the toggle shows that the change does not spread.
    for (const auto& [element, worn] : {std::pair("switch", &other), {"toggle", &theme}}) {
        const Engine::Color walls = worn->SampleThemeColor(ThemeGroup::Walls, 0.5f);
        for (const char* name : {"Vine1", "Vine2"}) {
            const Engine::LineRenderer& vine = Vine(name, element);
            // A quarter of the way along lies within the half that is still drawn.
            EXPECT_TRUE(Shows(picture, Along(vine, 0.25f), walls)) << element << " " << name;
            const Engine::Transform& tip = *vine.transform().Find("Tip");
            for (const float side : {-1.0f, 1.0f})
                EXPECT_TRUE(Shows(picture, OnTipLeaf(tip, side), walls)) << element << " " << name << " tip";
        }
        const Vec2 middle = orb(element).transform().position2D();
        EXPECT_TRUE(Shows(picture, middle, worn->SampleThemeColor(ThemeGroup::Switch, 1.0f))) << element;
    }

    // A touch bursts the orb into rays of its colour, on all sides but where the creature is.
    Sling(105.0f, 0.8f);
    WaitUntil([&] { return orb("switch").IsTriggered(); }, 2.0);
    // The burst needs a moment to appear, and the picture must be taken before it fades.
    Step(2);
    const Engine::Bitmap burst = driver().Shot();
    const Engine::Transform& sparkle = *orb("switch").transform().Find("Burst");
    const Engine::Rect drawing = sparkle.RequireComponent<Engine::SpriteRenderer>().sprite()->bounds();
    int rays = 0;
    for (const Vec2& direction : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
        constexpr float kRayMiddle = 0.385f;  // Of the drawing's size, from its middle.
        // For a drawing 2 units wide, the ray to the right is tested 0.77 units from the middle.
        const Vec2 ray = sparkle.TransformPoint(drawing.center() + drawing.size() * direction * kRayMiddle);
        // The creature has just touched the orb and may cover a ray. A point within two body radii
        // of it is skipped, and at most one of the four may be lost that way.
        if (glm::distance(ray, player().position()) < 2.0f * Game::Player::kBodyRadius) continue;
        ++rays;
        EXPECT_TRUE(Shows(burst, ray, other.SampleThemeColor(ThemeGroup::Switch, 0.5f))) << direction.x << direction.y;
    }
    EXPECT_GE(rays, 3);
}

TEST_F(SwitchesTest, TheVinesOfSwitchesInViewShareADrawCall) {
    StartLevelAt("practice-switches", "hold1");
    Engine::Transform& toggle = orb("toggle").transform();
    toggle.setPosition(Engine::Vec3(PlaceOf("switch") + Vec2(1.6f, 0.0f), toggle.position().z));
    const auto show = [&](const char* element, const char* name, float share) {
        orb(element).transform().Find(name)->RequireComponent<SwitchVine>().Show(share);
    };
    // The switch's vines show half and the toggle's show the given share, with either all four
    // lines enabled or just the switch's first. Everything else in the picture stays the same, so
    // a difference in the count comes from the lines. The names are compared as string views
    // because plain pointers would compare addresses.
    const auto callsWith = [&](float toggleShare, bool allVines) {
        for (const char* element : {"switch", "toggle"}) {
            for (const char* name : {"Vine1", "Vine2"}) {
                show(element, name, element == std::string_view("switch") ? 0.5f : toggleShare);
                const bool drawn =
                    allVines || (element == std::string_view("switch") && name == std::string_view("Vine1"));
                orb(element).transform().Find(name)->RequireComponent<Engine::LineRenderer>().setEnabled(drawn);
            }
        }
        // The statistics belong to the picture just taken, so it has to come before they are read.
        driver().Shot();
        return Engine::Graphics::Statistics().drawCalls;
    };

    // One vine sets the measure. Four vines with equal shares must cost no more than that.
    const int oneVine = callsWith(0.5f, false);
    EXPECT_EQ(callsWith(0.5f, true), oneVine) << "four vines of two switches";
    // The share that a vine shows is a property of its draw, so a vine that shows another takes a call of its own.
    EXPECT_GT(callsWith(0.25f, true), oneVine);
}

TEST_F(SwitchesTest, ARunStartedAtAHoldFindsTheDoorsBelowOpenAsIfItHadClimbedThere) {
    StartLevelAt("practice-switches", "hold2");
    EXPECT_FALSE(IsOpen("gate"));

    StartLevelAt("practice-switches", "checkpoint");
    EXPECT_TRUE(IsOpen("gate"));
    // The door's vines must be drawn back too, and not just its state set. The door still ahead of
    // the checkpoint stays shut.
    EXPECT_GT(Withdrawn("gate"), 2.5f);
    EXPECT_TRUE(IsOpen("behind"));
    EXPECT_FALSE(IsOpen("ahead"));
}

TEST_F(SwitchesTest, AToggleWorksBothDoorsOfItsRelayAtEveryTouch) {
    StartLevelAt("practice-switches", "checkpoint");
    JumpTo("hold4");
    // The jump to hold4 touches the toggle for the first time, which opens one door of the relay
    // and shuts the other.
    StepSeconds(0.8);
    EXPECT_TRUE(IsOpen("ahead"));
    EXPECT_FALSE(IsOpen("behind"));

    SlingAt(PlaceOf("toggle"), 0.15f);
    // The second touch turns the toggle back, so the wait is for its flag to clear.
    WaitUntil([&] { return !orb("toggle").IsTriggered(); }, 2.0);
    EXPECT_FALSE(IsOpen("ahead"));
    EXPECT_TRUE(IsOpen("behind"));
    Step(2);
    // The door already counts as shut while its vines are still more than 2 units away from
    // closing. Under a second later they are back in place.
    EXPECT_GT(Withdrawn("ahead"), 2.0f) << "it closes by degrees";
    StepSeconds(0.9);
    EXPECT_NEAR(Withdrawn("ahead"), 0.0f, 0.01f);
    EXPECT_EQ(orb("toggle").vineDelta(), 1.0f);
}

TEST_F(SwitchesTest, WhoeverFallsOnASlantedDoorSlidesToItsHold) {
    StartLevelAt("practice-switches", "checkpoint");
    JumpTo("hold4");
    // The sling goes down and slightly to the left, onto the slanted door. The player can jump
    // again only once it has grabbed a hold, and that must be the one at the door's end.
    Sling(-106.0f, 0.9f);
    WaitUntil([&] { return player().CanJump(); }, 10.0);
    EXPECT_LT(glm::distance(player().position(), PlaceOf("catch")), 0.7f);
}

TEST_F(SwitchesTest, StatesOutliveStreamingAndComeBackFromACheckpointAndAStoredRun) {
    OpenTheGate();
    // Streaming is forced by spawning for a far place, and a step later the gate must be fully
    // open, without opening anew.
    engine().spawner()->Spawn(100.0f);
    Step();
    EXPECT_GT(Withdrawn("gate"), 2.5f);
    for (const char* hold : {"hold3", "checkpoint", "hold4"}) JumpTo(hold);
    ASSERT_TRUE(IsOpen("ahead"));
    const std::string stored = Engine::ToJson(engine().CaptureState());
    // The names of the state types are part of the stored text, so renaming one shows up here.
    for (const char* type : {"SwitchElement+SwitchState", "DoorElement+DoorState", "TargetElement+MultiTargetState"})
        EXPECT_PRED_FORMAT2(testing::IsSubstring, type, stored);

    const auto states = [&] {
        return std::tuple(orb("switch").IsTriggered(), IsOpen("gate"), orb("toggle").IsTriggered(), IsOpen("ahead"),
                          IsOpen("behind"));
    };
    engine().ResetEngine(false, true);
    // The switch and its gate were worked before the checkpoint and stay so. The toggle was
    // touched after it, so "ahead" is shut again and "behind" is open.
    EXPECT_EQ(states(), std::tuple(true, true, false, false, true));
    // The level starts afresh, so the expected states can come only from the stored text.
    StartLevel("practice-switches");
    engine().RestoreState(Engine::FromJson<Game::GameEngineState>(stored));
    EXPECT_EQ(states(), std::tuple(true, true, false, false, true));
}

TEST_F(SwitchesTest, AResetThatKeepsThemSpawnedStillPutsThemBack) {
    OpenTheGate();
    // The switch and the door are not made anew here, so they have to undo their own state. The
    // second that follows gives the door's vines time to close.
    engine().ResetEngine(true, false);
    StepSeconds(1.0);
    EXPECT_FALSE(IsOpen("gate"));
    EXPECT_NEAR(Withdrawn("gate"), 0.0f, 0.01f);
    EXPECT_EQ(orb("switch").vineDelta(), 1.0f);
}

TEST_F(SwitchesTest, AVineLeadsToTheDoorWhichStaysForAsLongAsItsSwitch) {
    StartLevelAt("practice-switches", "hold1");
    const auto& vine = orb("switch").transform().Find("Vine2")->RequireComponent<Engine::LineRenderer>();
    // The line starts at the height of the gate and ends within 0.35 of the vine's own origin, so
    // it is rooted at the door and grows towards the switch.
    EXPECT_NEAR(vine.transform().TransformPoint(vine.positions().front()).y, PlaceOf("gate").y, 0.01f);
    EXPECT_LT(glm::length(Vec2(vine.positions().back())), 0.35f);
    // The door must not be removed while its switch is still there to work it.
    EXPECT_FALSE(Element<DoorElement>("gate").CanRemove());
}

TEST_F(SwitchesTest, ASwitchWithNothingToWorkIgnoresTouches) {
    StartLevelAt("practice-switches", "hold1");
    // A hold is a real element but nothing that a switch can work. The jump then passes the
    // switch, which must stay untriggered.
    Override(orb("switch"), {.name = "_triggerTarget", .stringValue = Element<Game::AbstractElement>("hold1").id()});
    JumpTo("hold2");
    EXPECT_FALSE(orb("switch").IsTriggered());
}

TEST_F(SwitchesTest, ARelayThatLeadsBackToItselfFiresOnce) {
    StartLevelAt("practice-switches", "checkpoint");
    auto& relay = Element<MultiTargetElement>("relay");
    // The relay becomes its own second target, so passing the trigger on without a guard would
    // never end. A second firing would also turn its state back, and the flag below would be
    // false.
    Override(relay, {.name = "_triggerTarget2", .stringValue = relay.id()});
    JumpTo("hold4");
    EXPECT_TRUE(IsOpen("ahead"));
    EXPECT_EQ(relay.GetState().ToJson(), R"({"triggered":true})");
}

TEST_F(SwitchesTest, ADoorOfAnUnknownTypeIsReportedAndStillWorks) {
    StartLevelAt("practice-switches", "hold1");
    // No door type has the number 7, so one error is logged, and the gate must still open with its
    // switch.
    Override(Element<DoorElement>("gate"), {.name = "_type", .value = 7.0f});
    EXPECT_EQ(TakeErrors().size(), 1U);
    JumpTo("hold2");
    EXPECT_TRUE(IsOpen("gate"));
}

}
}
