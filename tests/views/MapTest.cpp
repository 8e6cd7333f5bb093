/*
 * Plays the level map with simulated fingers, wheel turns and taps, and measures the result by the
 * camera's height, the open panel and the state of two spawned creatures. Screen positions are
 * fractions from 0 to 1, while camera heights are world units. Each test performs a gesture, lets
 * frames pass and then compares the camera with an earlier reading, because what happens after the
 * finger lifts matters as much as the drag itself.
 */
#include "elements/scenery/CaveSpiritElement.h"
#include "elements/scenery/DandelionElement.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelSpawner.h"
#include "game/level/SpawnSettings.h"
#include "support/GameScenario.h"
#include "views/map/LevelSelectEngine.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;

class MapTest : public GameScenario {
protected:
    void SetUp() override {
        StartWithCompleted(0);
        Back();
    }

    static float CameraY() { return Engine::Camera::main()->transform().position2D().y; }

    // Finds a spawned element by the name in its settings. An unknown name throws, and so does the
    // reference cast when the element is of another type, so callers need no null check.
    template <class T>
    static T& OnMap(std::string_view name) {
        for (const auto& element : Engine::Scenes::instance().FindComponent<Game::Level::LevelSpawner>()->spawned()) {
            if (element->settings()->name() == name) return dynamic_cast<T&>(*element);
        }
        throw Engine::Error("{} is not spawned", name);
    }

    /// Just above its foot.
    void TapOn(const Game::AbstractElement& element) {
        // The point lies half a unit up in the element's own space and goes through world space to
        // a fraction of the view, which is what Tap takes. Nothing scrolls the map here, so the
        // element has to be in view already.
        driver().Tap(Engine::Camera::main()->WorldToViewportPoint(element.transform().TransformPoint({0.0f, 0.5f})));
        Step();
    }

    /// Between two heights of the screen in ten frames, leaving the finger down.
    void Drag(float from, float to) {
        // From 0.8 to 0.3 each of the ten moves is 0.05 down, and the last one lands exactly on
        // the end. The caller must lift the finger.
        driver().Down({0.5f, from});
        for (int frame = 1; frame <= 10; ++frame)
            driver().Move({0.5f, Engine::Lerp(from, to, static_cast<float>(frame) / 10.0f)});
    }
};

TEST_F(MapTest, ItFollowsTheFingerCoastsAfterAFlingAndComesToRest) {
    const float start = CameraY();
    Drag(0.8f, 0.3f);
    const float released = CameraY();
    // Half the screen is about 6 units, as 0.8 of it is 9.6 in the next test. Dragging down raises
    // the camera.
    EXPECT_NEAR(released - start, 5.7f, 0.7f);
    driver().RunFrame(0.0);
    driver().Up();
    StepSeconds(3.0);
    const float rest = CameraY();
    EXPECT_GT(rest, released + 2.0f);
    Step(10);
    // Exact equality is meant: a slow drift would still count as moving.
    EXPECT_EQ(CameraY(), rest);
}

TEST_F(MapTest, BothEndsGiveAndSpringBackAndTheStatisticsAreAtTheTop) {
    // The first pair drags upwards and takes the camera to the bottom, the second takes it to the
    // top. The order matters for the check after the loop.
    for (const auto& [from, to] : {std::pair(0.1f, 0.9f), std::pair(0.9f, 0.1f)}) {
        for (int fling = 0; fling < 8; ++fling) {
            Drag(from, to);
            driver().Up();
            StepSeconds(1.5);
        }
        const float end = CameraY();
        // Only the bottom is compared with a constant; the top is wherever the flings came to
        // rest.
        if (to > from) EXPECT_NEAR(end, LevelSelect::LevelSelectEngine::kWorldMinY, 0.01f);
        Drag(from, to);
        EXPECT_NEAR(std::abs(CameraY() - end), 3.5f, 0.5f) << "of the 9.6 that the finger went";
        driver().Up();
        StepSeconds(2.0);
        EXPECT_NEAR(CameraY(), end, 0.01f);
    }
    // The last round ended at the top, so the camera still stands there.
    const auto& statistics = OnMap<Game::AbstractElement>("statistics");
    EXPECT_NEAR(statistics.transform().position2D().y, CameraY(), 3.0f);
}

TEST_F(MapTest, TheMouseWheelMovesItAtOnceClosesThePanelAndGivesAtTheBottom) {
    Choose("Level1");
    ASSERT_TRUE(IsOpen("OverlayChallengePanel"));
    const float start = CameraY();
    driver().Wheel({0.5f, 0.9f}, 2);
    const float viewHeight = Engine::Camera::main()->orthographicSize() * 2;
    // That is 0.15 of the view height for each notch; orthographicSize is half that height.
    EXPECT_NEAR(CameraY() - start, 0.3f * viewHeight, 0.01f) << "two notches up";
    Step(10);
    EXPECT_NEAR(CameraY() - start, 0.3f * viewHeight, 0.01f) << "it stays where the wheel left it";
    Settle();
    EXPECT_FALSE(IsOpen("OverlayChallengePanel"));

    for (int turn = 0; turn < 30; ++turn) driver().Wheel({0.5f, 0.5f}, -3);
    // The 90 notches go well past the bottom, yet the map gives by less than one view height
    // before it springs back.
    EXPECT_LT(CameraY(), LevelSelect::LevelSelectEngine::kWorldMinY - 0.1f);
    EXPECT_GT(CameraY(), LevelSelect::LevelSelectEngine::kWorldMinY - viewHeight);
    StepSeconds(2.0);
    EXPECT_NEAR(CameraY(), LevelSelect::LevelSelectEngine::kWorldMinY, 0.01f);
}

TEST_F(MapTest, ADragOrATapClosesThePanelAndOnlyTheNextTapSelects) {
    Choose("Level1");
    ASSERT_TRUE(IsOpen("OverlayChallengePanel"));
    // A drag of only 0.04 of the screen has to be enough to close the panel.
    Drag(0.1f, 0.14f);
    StepSeconds(0.5);
    driver().Up();
    Settle();
    EXPECT_FALSE(IsOpen("OverlayChallengePanel"));

    // The drag has left the panel closed, so the first tap opens it, the second merely closes it
    // and the third opens it again.
    for (const bool opens : {true, false, true}) {
        Choose("Level1");
        EXPECT_EQ(IsOpen("OverlayChallengePanel"), opens);
    }
}

TEST_F(MapTest, ThePanelDarkensTheMapAndDeepensItsColoursInsteadOfGreyingThem) {
    // The value and the saturation of the strip below the panel, each on average.
    const auto look = [&] {
        const Engine::Bitmap picture = driver().Shot();
        double value = 0.0;
        double saturation = 0.0;
        int count = 0;
        for (int y = 0; y < picture.height() / 8; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Engine::Pixel& pixel = picture.At(x, y);
                const int most = std::max({pixel.r, pixel.g, pixel.b});
                const int least = std::min({pixel.r, pixel.g, pixel.b});
                value += most / 255.0;
                // A pixel of 200, 100, 50 has the value 0.78 and the saturation 0.75. Black would
                // divide by zero and counts as unsaturated.
                saturation += most > 0 ? static_cast<double>(most - least) / most : 0.0;
                ++count;
            }
        }
        return std::pair(value / count, saturation / count);
    };
    const auto [value, saturation] = look();
    Choose("Level1");
    StepSeconds(1.0);
    ASSERT_TRUE(IsOpen("OverlayChallengePanel"));
    const auto [dimmedValue, dimmedSaturation] = look();
    EXPECT_LT(dimmedValue, 0.9 * value);
    // Halving all channels would darken the picture but leave its saturation as it was, so this
    // rise needs more than a black veil.
    EXPECT_GT(dimmedSaturation, 1.25 * saturation);
}

TEST_F(MapTest, TapsWakeItsCreatures) {
    const auto& dandelion = OnMap<Game::Elements::DandelionElement>("dandelion");
    const auto& spirit = OnMap<Game::Elements::CaveSpiritElement>("spirit");
    TapOn(spirit);
    EXPECT_TRUE(spirit.IsEyeClosed());
    EXPECT_FALSE(dandelion.IsBurst());
    StepSeconds(0.4);
    TapOn(spirit);
    StepSeconds(0.6);
    // By now 1.0 seconds have passed since the first tap but only 0.6 since the second. The next
    // 0.4 complete the wait that the second one began.
    EXPECT_TRUE(spirit.IsEyeClosed()) << "the second tap started the wait over";
    StepSeconds(0.4);
    EXPECT_FALSE(spirit.IsEyeClosed());

    TapOn(dandelion);
    EXPECT_TRUE(dandelion.IsBurst());
}

}
}
