/*
 * Hands position, theme and bounds queries to the movement controller, which is set up at spawn
 * from the element's configuration, its environment and its own path fields.
 */
#include "elements/grab/MovingGrabbable.h"

#include "elements/kit/MovementController.h"
#include "engine/data/Register.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(MovingGrabbable, "MovingGrabbable");

Engine::Vec3 MovingGrabbable::GetPositionInTime(float seconds) const {
    return _movementController->GetPositionInTime(seconds);
}

void MovingGrabbable::SetTheme(const Level::LevelTheme& theme) {
    _movementController->SetTheme(theme);
}

// Works from the configuration alone, so the box can be had without a controller that has been set
// up.
Engine::Rect MovingGrabbable::CalculateLocalBounds(const Level::SpawnSettings&,
                                                   const Configurations::ElementConfiguration& configuration) const {
    return MovementController::GetLocalBounds(configuration, kBoundsExpand);
}

void MovingGrabbable::OnSpawn() {
    AbstractGrabElement::OnSpawn();
    _movementController->Setup(config(), environment(), _showPath, _timeOffset, _speedOverride);
}

}
