/*
 * Lets a jumper take hold only if a chaser owns it, and starts each spawn without a holder.
 */
#include "elements/creatures/ChaserGrabbable.h"

#include "elements/creatures/ChaserElement.h"
#include "engine/data/Register.h"
#include "engine/physics/RigidBody.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(ChaserGrabbable, "ChaserGrabbable");

namespace {

constexpr float kBoundsExpand = 0.2f;

}

// The bounds come from a fixed margin; the spawn settings and the configuration play no part.
Engine::Rect ChaserGrabbable::CalculateLocalBounds(const Level::SpawnSettings&,
                                                   const Configurations::ElementConfiguration&) const {
    return SquareBounds(kBoundsExpand);
}

void ChaserGrabbable::OnSpawn() {
    _rigidBody = &RequireComponent<Engine::RigidBody>();
    ForgetHolder();
}

bool ChaserGrabbable::CanHold(const Jumper& jumper) const {
    return ChaserElement::Owns(&jumper);
}

}
