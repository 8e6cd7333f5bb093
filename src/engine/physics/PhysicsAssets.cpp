/*
 * Registers the physics material and settings assets under their names.
 */
#include "engine/physics/PhysicsAssets.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(PhysicsMaterial, "PhysicsMaterial");
ENGINE_REGISTER(PhysicsSettings, "PhysicsSettings");

}
