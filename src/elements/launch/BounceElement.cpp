/*
 * Sets up a fixed and a travelling bounce pad around a `Bouncer`, which does the throwing once it
 * has been given its distance. The travelling pad also owns a path follower, and turns its
 * `Bouncer` by the follower's normal at spawn and again in `Step`. Both take their colour from the
 * theme's bounce group.
 */
#include "elements/launch/BounceElement.h"

#include "elements/kit/MovementController.h"
#include "elements/launch/Bouncer.h"
#include "engine/data/Register.h"
#include "engine/graphics/Renderer.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {
namespace {

void Colour(const Bouncer& pad, const Level::LevelTheme& theme) {
    theme.ApplyToSpriteRenderer(pad.RequireComponent<Engine::Renderer>(), Level::ThemeGroup::Bounce);
}

}

ENGINE_REGISTER(BounceElement, "BounceElement");
ENGINE_REGISTER(MovingBounceElement, "MovingBounceElement");

void BounceElement::OnSpawn() {
    _bouncer->setDistance(_distance);
}

void BounceElement::SetTheme(const Level::LevelTheme& theme) {
    Colour(*_bouncer, theme);
}

void MovingBounceElement::OnSpawn() {
    // The controller is set up before `SetOrientation` asks it for a normal.
    _movementController->Setup(config(), environment(), true, _timeOffset, _speedOverride);
    _bouncer->setDistance(_distance);
    SetOrientation();
}

void MovingBounceElement::SetTheme(const Level::LevelTheme& theme) {
    Colour(*_bouncer, theme);
    _movementController->SetTheme(theme);
}

void MovingBounceElement::SetOrientation() const {
    // The rotation is set outright from the current normal, not added to the last one, so repeated
    // steps build up no drift.
    _bouncer->transform().setLocalRotation(Engine::AngleOf(_movementController->GetNormal()) + _angleOffset);
}

Engine::Rect MovingBounceElement::CalculateLocalBounds(
    const Level::SpawnSettings&, const Configurations::ElementConfiguration& configuration) const {
    return MovementController::GetLocalBounds(configuration, kBoundsExpand);
}

}
