/*
 * Registers the tuning asset's type with the engine under its name.
 */
#include "game/GameSettings.h"

#include "engine/data/Register.h"

namespace Pelmo::Game {

ENGINE_REGISTER(GameSettings, "GameSettings");

}
