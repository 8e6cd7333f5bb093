/*
 * Passes the height of its own transform to the chaser controller when a collider enters, if there
 * is a controller.
 */
#include "elements/creatures/DisableChasersElement.h"

#include "elements/creatures/ChaserController.h"
#include "engine/data/Register.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(DisableChasersElement, "DisableChasersElement");

void DisableChasersElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (ChaserController* chasers = ChaserController::instance()) chasers->DisableAll(transform().position().y);
}

}
