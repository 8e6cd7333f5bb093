/*
 * Registers both marker components under the names by which data refers to them.
 */
#include "game/level/Markers.h"

#include "engine/data/Register.h"

namespace Pelmo::Game::Level {

ENGINE_REGISTER(JumpArea, "JumpArea");
ENGINE_REGISTER(LevelPanorama, "LevelPanorama");

}
