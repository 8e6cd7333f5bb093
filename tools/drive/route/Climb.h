#pragma once

#include <functional>

#include "drive/route/Route.h"

namespace Drive {

class Driver;
class Climber;

/// How many rehearsed moves may fail before a climb gives up.
constexpr int kClimbPatience = 1000;

/// Waits for the creature to be ready, then plays the current level and challenge along its stored route up to the
/// exit. Throws, saying at which step, when the route no longer works. It stops early after a move that makes `until`
/// true, and rehearses no further than that: each rehearsal asks `until` too, in its own copy of the process.
void Climb(Driver& driver, const std::function<bool()>& until = {}, int patience = kClimbPatience);

/// The exact moves that follow `route` from `start`, a moment of `climber`, found by rehearsal as `Climb` finds them.
/// Throws, saying at which step, when the route no longer works.
std::vector<Move> PlanClimb(const Climber& climber, const Moment& start, const Route& route,
                            int patience = kClimbPatience);

/// The same along any route. It is rehearsed first, and a step that fails is tried with other waits and aims for the
/// same hold, so a route outlives a late start, other random numbers and small changes to the game.
void Climb(Driver& driver, const Route& route, const std::function<bool()>& until = {}, int patience = kClimbPatience);

}
