/*
 * Takes a mask out of the shared list when it is disabled, along with null handles.
 */
#include "engine/graphics/particles/ParticleMask.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(ParticleMask, "ParticleMask");

void ParticleMask::OnDisable() {
    std::erase_if(_all, [this](const ParticleMask* mask) { return !mask || mask == this; });
}

}
