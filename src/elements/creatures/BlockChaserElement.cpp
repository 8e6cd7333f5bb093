/*
 * When something enters the trigger while the flag is set, has the controller, if there is one,
 * stop the chasers, passing this element's height.
 */
#include "elements/creatures/BlockChaserElement.h"

#include "elements/creatures/ChaserController.h"
#include "engine/data/Register.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(BlockChaserElement, "BlockChaserElement");

void BlockChaserElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    ChaserController* chasers = ChaserController::instance();
    if (_disable && chasers) chasers->DisableAll(transform().position().y);
}

}
