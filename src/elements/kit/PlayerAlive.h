#pragma once

#include "game/IGameEnvironment.h"
#include "game/player/Player.h"

namespace Pelmo::Game::Elements {

/// False for an element that is not spawned, and on the map.
inline bool IsPlayerAlive(const IGameEnvironment* environment) {
    return environment && environment->player() && !environment->player()->IsDead();
}

}
