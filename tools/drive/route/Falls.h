#pragma once

#include <span>
#include <string>
#include <vector>

#include "drive/route/Route.h"

namespace Drive {

class Driver;

/// How a move is played wrong: by a hand that is a little off, or by one that does not wait for a hold to come round.
struct Miss {
    float angle = 0.0f;     ///< Degrees, added.
    float strength = 0.0f;  ///< Percent of the move's own strength, added.
    int lateBy = 0;         ///< Frames; early below zero.
};

/// The misses tried of each move: up to 10 degrees and 15% off, and up to half a second early or late.
std::span<const Miss> NearMisses();

/// What the worst near miss of one move of a route costs.
struct Fall {
    float depth = 0.0f;  ///< The height lost, from the creature on the hold that it left to where it came to rest.
    size_t step = 0;     ///< Of the route, from 1.
    Vec2 from;           ///< The place of the hold that was left.
    Vec2 to;             ///< Where the creature came to rest.
    Footing restsOn = Footing::Hold;
    bool died = false;  ///< Then `to` is where the level put it back.
    Miss miss;
    float meanDepth = 0.0f;  ///< Over every miss tried of the move, those that lose nothing among them.
};

/// Plays each move of the route from where the route makes it, as every near miss, and follows each down to where it
/// rests. Answers the deepest fall of each move, in the route's order. Throws where the route no longer works.
std::vector<Fall> MeasureFalls(Driver& driver, const Route& route);

/// "10.4 from (1.0, 40.0) at step 17, 10 degrees over and 15% strong, to a hold at (0.4, 29.6)".
std::string Describe(const Fall& fall);

}
