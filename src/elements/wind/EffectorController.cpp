/*
 * Holds each effector once, by removing it before adding it, and passes a single override on to
 * all of them.
 */
#include "elements/wind/EffectorController.h"

#include "engine/data/Register.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {

ENGINE_REGISTER(EffectorController, "EffectorController");

void EffectorController::AddEffector(IEffector& effector) {
    RemoveEffector(effector);
    _effectors.emplace_back(&effector);
}

void EffectorController::RemoveEffector(IEffector& effector) {
    // Handles that have gone null are swept out as well, so they don't pile up.
    std::erase_if(_effectors, [&](const IEffector* known) { return !known || known == &effector; });
}

void EffectorController::ToggleAll(bool disabled) {
    for (IEffector* effector : _effectors) {
        if (effector) effector->ToggleDisableOverride(disabled);
    }
}

}
