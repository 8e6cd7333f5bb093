/*
 * Looks for an IKillable on the object of an entering collider and kills it on entry alone, not
 * during a lasting contact.
 */
#include "elements/kit/DeathTrigger.h"

#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "game/level/ElementContracts.h"
#include "game/player/Player.h"

namespace Pelmo::Game {

ENGINE_REGISTER(DeathTrigger, "DeathTrigger");

void DeathTrigger::OnTriggerEnter(Engine::Collider& other) {
    auto* victim = other.GetComponent<IKillable>();
    if (!victim || &other.object() == &object()) return;
    // The cast goes across from IKillable to Player and gives null for other creatures.
    if (!_playerOnly || dynamic_cast<Player*>(victim)) victim->Kill(object());
}

}
