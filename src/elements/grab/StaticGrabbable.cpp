/*
 * Registers the plain hold, whose behaviour is all inherited.
 */
#include "elements/grab/StaticGrabbable.h"

#include "engine/data/Register.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(StaticGrabbable, "StaticGrabbable");

}
