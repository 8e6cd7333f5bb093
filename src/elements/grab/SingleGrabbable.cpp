/*
 * Tracks the one jumper on a hold: entering claims it, and leaving frees it and tells the derived
 * class.
 */
#include "elements/grab/SingleGrabbable.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "game/player/Jumper.h"

namespace Pelmo::Game {

Engine::Vec3 SingleGrabbable::jumpFromPosition() const {
    return Engine::Handle(rigidBody())->transform().position();
}

bool SingleGrabbable::OnEnter(Jumper& jumper) {
    if (_attached || !CanHold(jumper)) return false;
    _attached = &jumper;
    OnHolderChanged();
    return true;
}

// Ignores a jumper that is not the current holder, so a late exit cannot free a hold that another
// has since taken.
void SingleGrabbable::OnExit(Jumper& jumper) {
    if (_attached != &jumper) return;
    _attached = nullptr;
    OnHolderChanged();
}

Engine::Vec4 SingleGrabbable::HolderColor() const {
    constexpr Engine::Vec4 kFreeChannels{1.0f, 0.0f, 0.0f, 0.0f};
    return _attached ? _attached->jumperColor() : kFreeChannels;
}

void SingleGrabbable::setHolder(Jumper* jumper) {
    _attached = jumper;
}

void SingleGrabbable::DropHolder() {
    if (_attached) _attached->Release();
}

}
