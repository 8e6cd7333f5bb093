/*
 * Registers the singleton under a name that includes its namespaces.
 */
#include "elements/launch/ProjectileController.h"

#include "engine/data/Register.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ProjectileController, "Pelmo.Game.ProjectileController");

}
