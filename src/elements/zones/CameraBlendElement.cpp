/*
 * Interpolates a camera framing by the strip's smoothed fraction and asks for the camera as long
 * as the player is inside.
 */
#include "elements/zones/CameraBlendElement.h"

#include "engine/data/Register.h"
#include "game/IGameEnvironment.h"
#include "game/camera/CameraController.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(CameraBlendElement, "CameraBlendElement");

void CameraBlendElement::Sample(float delta, float& x, float& zoom, float& y) const {
    x = Engine::Lerp(_startXOffset, _endXOffset, delta);
    zoom = Engine::Lerp(_startZoom, _endZoom, delta);
    y = Engine::Lerp(_startYOffset, _endYOffset, delta);
}

void CameraBlendElement::ChangeYOffset(float target, float replace) {
    // Each end is compared on its own: with ends of 0.3 and 0.5, replacing 0.3 by 0.4 leaves the
    // 0.5 alone.
    if (_startYOffset == target) _startYOffset = replace;
    if (_endYOffset == target) _endYOffset = replace;
}

bool CameraBlendElement::CanRemove() const {
    return !HasDependencies() && !(environment() && environment()->cameraController()->IsStateInUse(*this));
}

void CameraBlendElement::OnPlayerInside(bool entering) {
    const bool taken = environment()->cameraController()->EnterState(*this, false);
    // Only on entering, so that the framing does not start from an old fraction; later steps stay
    // smoothed.
    if (taken && entering) SnapToPlayer();
}

}
