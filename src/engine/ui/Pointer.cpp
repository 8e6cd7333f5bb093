/*
 * Enters backdrops and pressables into the interface's lists when they are enabled and takes them
 * out when disabled, so that touches and searches pass over disabled ones.
 */
#include "engine/ui/Pointer.h"

#include "engine/data/Register.h"
#include "engine/ui/Interface.h"

namespace Engine {

ENGINE_REGISTER(PointerBackdrop, "PointerBackdrop");
ENGINE_REGISTER(Pressable, "Pressable");

void PointerBackdrop::OnEnable() {
    Interface::instance().Add(*this);
}

void PointerBackdrop::OnDisable() {
    Interface::instance().Remove(*this);
}

void Pressable::OnEnable() {
    Interface::instance().Add(*this);
}

void Pressable::OnDisable() {
    Interface::instance().Remove(*this);
}

}
