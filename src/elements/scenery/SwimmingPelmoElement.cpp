/*
 * Holds a swimmer back until the player is near its height, then drives it stroke by stroke.
 * SetTheme does more than colour: it puts the animation on its first frame and restarts the swim
 * coroutine, so a call to it begins the wait anew.
 */
#include "elements/scenery/SwimmingPelmoElement.h"

#include "engine/data/Register.h"
#include "engine/physics/RigidBody.h"
#include "framework/animation/AnimationController.h"
#include "game/IGameEnvironment.h"
#include "game/player/Player.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(SwimmingPelmoElement, "SwimmingPelmoElement");

namespace {

constexpr std::string_view kStrokeClip = "SwimmingPelmo";
constexpr float kWakeDistance = 8.0f;
constexpr float kWindUpTime = 0.4f;
constexpr float kGlideTime = 1.4f;

}

void SwimmingPelmoElement::OnSpawn() {
    RequireComponent<RigidBody>().setVelocity({});
}

void SwimmingPelmoElement::SetTransform(const Level::TransformProperties& properties) {
    SetTransformOnLayer(properties, _overrideLayer);
}

void SwimmingPelmoElement::SetTheme(const Level::LevelTheme& theme) {
    _themeRenderer->SetTheme(theme, _themeColor);
    _animation->SampleAndHold(kStrokeClip, 0.0f);
    // Without this, a second theme change would leave two coroutines, each adding its own strokes.
    StopAllRoutines();
    if (engine()) StartRoutine(RoutineSwim());
}

Rect SwimmingPelmoElement::CalculateLocalBounds(const Level::SpawnSettings& /*settings*/,
                                                const Configurations::ElementConfiguration& /*configuration*/) const {
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

bool SwimmingPelmoElement::IsPlayerNear() const {
    const Player* player = environment() ? environment()->player() : nullptr;
    // Only height counts: a swimmer at y 10 wakes for a player from y 2 to 18, however far to the
    // side.
    return player && std::abs(player->position().y - transform().position2D().y) <= kWakeDistance;
}

Routine SwimmingPelmoElement::RoutineSwim() {
    co_await Seconds(kGlideTime);
    while (!IsPlayerNear()) co_await NextFrame();
    while (true) {
        _animation->Play(kStrokeClip);
        co_await Seconds(kWindUpTime);
        auto& body = RequireComponent<RigidBody>();
        // Drops what is left of the last stroke, so that speeds do not add up from one to the
        // next.
        body.setVelocity({});
        body.AddForce(transform().up() * _speed);
        co_await Seconds(kGlideTime);
    }
}

}
