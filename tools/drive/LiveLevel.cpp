/*
 * Finds the running level and plays it through the driver's touches. A jump is aimed by working
 * back from the wanted strength to a drag length, then to screen fractions, and making that drag
 * around the centre of the screen.
 */
#include "drive/LiveLevel.h"

#include "drive/Driver.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "game/GameEngine.h"
#include "game/GameInput.h"
#include "game/camera/CameraController.h"
#include "game/player/Player.h"

namespace Drive {
namespace {

using Pelmo::Game::GameEngine;

constexpr Vec2 kScreenCentre{0.5f, 0.5f};
// Keeps the first touch at least twice the margin from every edge of the screen.
constexpr float kFurthestStart = 0.5f - 2.0f * Pelmo::Game::GameInput::kMargin;
constexpr int kReadySeconds = 30;

float LongestDrag(const GameEngine& engine) {
    return engine.dragRange().y * engine.cameraController()->fixedWorldScale();
}

/// The game maps drags to strengths by a curve, which is undone by halving.
float DragFor(const GameEngine& engine, float strength) {
    constexpr int kHalvings = 20;
    // This needs a share that grows with the drag. Twenty halvings narrow the range about a
    // million times; a strength out of reach leaves high at the longest drag.
    float low = 0.0f;
    float high = LongestDrag(engine);
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2.0f;
        float share = 0.0f;
        engine.GetJumpForce({0.0f, middle}, share);
        (share < strength ? low : high) = middle;
    }
    return high;
}

bool IsReady() {
    const GameEngine* engine = FindRunningLevel();
    // Pull touches near the centre, so interface lying over it would get in the way.
    return engine && !engine->IsPaused() && engine->player()->CanJump() &&
           !Engine::Interface::instance().IsPointerOver(kScreenCentre * Engine::Screen::size());
}

}

GameEngine* FindRunningLevel() {
    static Engine::Handle<GameEngine> found;  // Searching the scenes is too slow for every frame.
    // Searches again whenever the handle is empty; a level found before its setup is kept but
    // reported as null.
    if (!found) found = Engine::Scenes::instance().FindComponent<GameEngine>();
    return found && found->IsSetup() ? found.get() : nullptr;
}

GameEngine& WaitUntilReady(Driver& driver) {
    if (!driver.WaitUntil(IsReady, kReadySeconds * driver.options().framesPerSecond))
        throw Engine::Error("no level is ready to be played");
    return *FindRunningLevel();
}

void Pull(Driver& driver, float angle, float strength) {
    const GameEngine* engine = FindRunningLevel();
    if (!engine) throw Engine::Error("no level is running");
    const Vec2 viewSize = engine->cameraController()->cameraRect().size();
    const Vec2 drag = Engine::Direction(angle) * DragFor(*engine, strength) / viewSize;
    // The drag is centred on the screen: one of 0.4 upwards starts at height 0.7 and ends at 0.3.
    // The finger moves against the jump, as in a slingshot.
    const Vec2 start = kScreenCentre + glm::clamp(drag / 2.0f, -kFurthestStart, kFurthestStart);
    driver.Down(start);
    driver.Move(start - drag);
}

void Sling(Driver& driver, float angle, float strength) {
    Pull(driver, angle, strength);
    driver.Up();
}

float FullJumpForce(const GameEngine& engine) {
    float share = 0.0f;
    return glm::length(engine.GetJumpForce({0.0f, LongestDrag(engine)}, share));
}

}
