#include "audio/GameAmbienceController.h"
#include "audio/GameAudioController.h"
#include "engine/graphics/Camera.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

class ZonesTest : public Scenario {
protected:
    float SettledZoom() {
        StepSeconds(3.0);
        return engine().cameraController()->managedCamera()->orthographicSize();
    }
    static float Foliage() { return Audio::GameAmbienceController::instance()->FoliageBlend(); }
};

TEST_F(ZonesTest, AZoneFramesItsCavernAndGivesTheCameraBackWhileSwitchesFadeItsSound) {
    StartLevelAt("practice-zones", "hold2");
    JumpTo("hold3");
    EXPECT_GT(Audio::GameAudioController::instance()->GetLastPlayTime("Rustle"), 0.0);
    const float outside = SettledZoom();
    JumpTo("hold4");
    EXPECT_NEAR(SettledZoom(), 7.5f, 0.01f);
    EXPECT_EQ(Foliage(), 1.0f);
    JumpTo("hold5");
    JumpTo("hold6");
    EXPECT_NEAR(SettledZoom(), outside, 0.01f);
    EXPECT_EQ(Foliage(), 0.0f);
}

TEST_F(ZonesTest, AZoneLeftGivesTheCameraBackToTheOneBelowAfterThatHasFallenFarBehindAndARestartDropsItsLife) {
    // In slow-breath the spinners' zone takes the camera while the amoebas' zone below still glides back, and hands it
    // back to that one above its top: by then the amoebas' zone is far below the view, and were it streamed out, its
    // pool would give it to the third zone further up, whose framing the camera would keep up to the exit.
    StartLevel("slow-breath");
    Game::CameraController& camera = *engine().cameraController();
    const float usual = camera.defaultState().zoom();
    // It stands for a zone that the creature dies in: a restart starts again with the framing of where it starts, in
    // the pool and then at the checkpoint, and keeps nothing of the life before.
    const Game::CameraState wide(8.0f, true, 1.0f, 0.5f);
    const auto dieInAZone = [&](const char* where) {
        camera.EnterState(wide, false);
        StepSeconds(0.3);
        player().Kill(player().object());
        WaitUntil([&] { return !player().IsDead(); }, 2.0);
        EXPECT_NEAR(SettledZoom(), usual, 0.01f) << where;
        EXPECT_FALSE(camera.IsStateInUse(wide)) << where;
    };
    dieInAZone("in the pool");
    const Engine::Vec2 breather = PlaceOf("breather");
    Climb([&] { return player().IsInCheckpoint() && glm::distance(player().position(), breather) < 1.0f; });
    EXPECT_NEAR(SettledZoom(), usual, 0.01f);
    dieInAZone("at the checkpoint");
    EXPECT_TRUE(player().IsInCheckpoint());
}

TEST_F(ZonesTest, AHoldHasItsOwnFramingAndStripsBlendAlongTheirLines) {
    StartLevelAt("practice-zones", "hold7");
    JumpTo("lookout");
    EXPECT_NEAR(SettledZoom(), 7.0f, 0.01f);
    JumpTo("upper1");
    EXPECT_NEAR(SettledZoom(), 5.5f, 0.01f);
    JumpTo("upper2");
    JumpTo("upper3");
    EXPECT_NEAR(SettledZoom(), 6.0f, 0.1f);
    JumpTo("upper4");
    JumpTo("upper5");
    JumpTo("upper6");
    EXPECT_NEAR(SettledZoom(), 6.5f, 0.1f);
    EXPECT_NEAR(Foliage(), 0.45f, 0.1f);
}

}
}
