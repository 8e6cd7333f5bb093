/*
 * Turns a touch on the zone into a reset of the shared toggle controller, and does nothing in a
 * scene that has none.
 */
#include "elements/grab/ResetToggleGrabbablesElement.h"

#include "elements/grab/ToggleGrabbableController.h"
#include "engine/data/Register.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(ResetToggleGrabbablesElement, "ResetToggleGrabbablesElement");

void ResetToggleGrabbablesElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (auto* controller = ToggleGrabbableController::instance()) controller->ResetAll();
}

}
