/*
 * Decides on a tap by carrying the lifted finger's screen position into the world and testing it
 * against one collider.
 */
#include "elements/kit/MapTap.h"

#include "engine/core/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "game/IGameEnvironment.h"
#include "game/camera/CameraController.h"

namespace Pelmo::Game::Elements {

bool WasTappedOnMap(const IGameEnvironment* environment, Engine::Collider& collider) {
    const Engine::Input& input = Engine::Input::instance();
    // An environment with a player is a level in play, so a release there is left to the player.
    if (!environment || environment->player() || !input.WasReleased()) return false;
    const CameraController* camera = environment->cameraController();
    return camera && collider.OverlapsPoint(camera->managedCamera()->ScreenToWorldPoint(input.position()));
}

}
