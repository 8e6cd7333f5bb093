/*
 * Compares the player's hold with the target hold at each step and asks for the camera when they
 * match. After the release the framing for the hold lingers for a short delay, and then the
 * getters switch to the exit framing.
 */
#include "elements/zones/CameraGrabPointTrigger.h"

#include "engine/data/Register.h"
#include "game/IGameEnvironment.h"
#include "game/camera/CameraController.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"

namespace Pelmo::Game::Elements {
namespace {

constexpr float kExitDelay = 0.2f;

}

ENGINE_REGISTER(CameraGrabPointTrigger, "CameraGrabPointTrigger");

void CameraGrabPointTrigger::ChangeYOffset(float target, float replace) {
    if (_grabbedYOffset == target) _grabbedYOffset = replace;
}

void CameraGrabPointTrigger::OnSpawn() {
    _showsGrabbed = _wasGrabbed = false;
    _releaseTime = 0.0f;
    _targetGrabbable = Resolve<IGrabbable>(_target);
}

void CameraGrabPointTrigger::Step(float /*deltaTime*/, float /*maxY*/) {
    if (!_targetGrabbable || !environment()) return;
    CameraController& camera = *environment()->cameraController();
    if (environment()->player()->jumper()->grabbed() == _targetGrabbable) {
        // The camera is asked for at most once in a hold, so something else may take it while the
        // player still hangs there.
        if (std::exchange(_wasGrabbed, true)) return;
        _showsGrabbed = true;
        camera.EnterState(*this, false);
    } else if (&camera.activeState() == this) {
        // Only the first step after letting go sets the time, so the delay is counted from there.
        if (std::exchange(_wasGrabbed, false)) _releaseTime = environment()->worldTime();
        if (environment()->worldTime() - _releaseTime > kExitDelay) _showsGrabbed = false;
    }
}

}
