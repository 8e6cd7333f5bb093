/*
 * Blends the camera between two copied framings by a tweened amount. Entering glides from the
 * active state to the zone's own framing; leaving glides from the present framing to the camera's
 * last state, and the end of that tween gives the camera up.
 */
#include "elements/zones/CameraStateElement.h"

#include "elements/kit/PlayerAlive.h"
#include "engine/data/Register.h"
#include "game/camera/CameraController.h"

namespace Pelmo::Game::Elements {
namespace {

CameraState Snapshot(const ICameraState& state) {
    return {state.zoom(), state.IsXLocked(), state.xPosition(), state.yOffset()};
}

}

ENGINE_REGISTER(CameraStateElement, "CameraStateElement");

float CameraStateElement::xPosition() const {
    // The lock is that of the framing glided to, so on the way out the last state decides whether
    // x follows the player.
    if (!IsXLocked() && environment() && environment()->player()) return environment()->player()->position().x;
    return Engine::Lerp(_start.xPosition(), _end.xPosition(), _blendAmount);
}

bool CameraStateElement::CanRemove() const {
    return !_glide.IsActive() && !(environment() && environment()->cameraController()->IsStateInUse(*this));
}

void CameraStateElement::ChangeYOffset(float target, float replace) {
    if (_yOffset == target) _yOffset = replace;
}

void CameraStateElement::OnSpawn() {
    _glide.Kill();
    _start = _end = OwnFraming();
    _blendAmount = 0.0f;
}

void CameraStateElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (!IsPlayerAlive(environment())) return;
    CameraController& camera = *environment()->cameraController();
    // Comes before EnterState, while the active state is still the one to glide from.
    Glide(camera.activeState(), OwnFraming());
    camera.EnterState(*this, false);
}

void CameraStateElement::OnTriggerExit(Engine::Collider& /*other*/) {
    if (!IsPlayerAlive(environment())) return;
    const Engine::Handle<CameraController> camera = environment()->cameraController();
    Glide(*this, camera->lastState());
    // Attached after Glide, which replaces the tween.
    _glide.OnComplete([this, camera] { camera->ExitState(*this); });
}

void CameraStateElement::Glide(const ICameraState& from, const ICameraState& to) {
    // Either end may be this zone itself, so both are read before anything changes.
    std::tie(_start, _end) = std::pair(Snapshot(from), Snapshot(to));
    // The start is now the framing shown at this moment: leaving halfway between zoom 5 and 8
    // begins the way back at 6.5.
    _blendAmount = 0.0f;
    _glide.Kill();
    _glide = Engine::Tween::Field(this, _blendAmount, 1.0f, _transitionTime).SetEase(Engine::Ease::Linear);
}

}
