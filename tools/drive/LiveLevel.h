#pragma once

#include "engine/core/Math.h"

namespace Pelmo::Game {
class GameEngine;
}

namespace Drive {

class Driver;

/// The level that is running now; null outside a run.
Pelmo::Game::GameEngine* FindRunningLevel();

/// Runs frames until a level is running, uncovered, with the creature ready to jump. Throws when that does not come.
Pelmo::Game::GameEngine& WaitUntilReady(Driver& driver);

/// Touches and drags so as to aim a jump at `angle` degrees (90 is straight up) with that share of the full strength,
/// and keeps the finger down. Takes two frames. Throws outside a run.
void Pull(Driver& driver, float angle, float strength);

/// `Pull`, and lets go.
void Sling(Driver& driver, float angle, float strength);

/// The impulse of the strongest jump from where the creature is.
float FullJumpForce(const Pelmo::Game::GameEngine& engine);

}
