#pragma once

#include <string>
#include <vector>

#include "drive/route/Move.h"

namespace Drive {

class Driver;

/// How a first climb is played: by someone who does not know the way, jumps at the nearest hold above that is on the
/// screen, and whose every jump is off by a fair error.
struct FirstClimbSettings {
    float angleError = 3.0f;     ///< Degrees, over or under at random.
    float strengthError = 5.0f;  ///< Percent, strong or weak at random.
    /// From landing to the jump, whatever the hold does meanwhile: a newcomer does not wait for a good moment.
    float aimSeconds = 1.0f;
    int maxSlings = 600;  ///< A climb that needs more has met a wall.
    int seed = 0;         ///< Of the errors' signs.
    bool trace = false;   ///< Logs every move.
};

/// One move of a first climb that lost height.
struct FirstClimbFall {
    float depth = 0.0f;
    Vec2 from;
    Vec2 to;
    Footing restsOn = Footing::Hold;
    bool died = false;
    bool dropped = false;  ///< A hold let go before the creature jumped again.
    int sling = 0;         ///< The slings made before it.
};

/// What a first climb cost.
struct FirstClimb {
    int slings = 0;
    float seconds = 0.0f;  ///< Of game time, aiming among them.
    bool reachedExit = false;
    float highest = 0.0f;  ///< Where the creature rested, at most.
    std::vector<FirstClimbFall> falls;
};

/// Plays the running level from the start to its exit as a newcomer would, and counts the slings it takes. Throws when
/// the level does not start.
FirstClimb ClimbAsNewcomer(Driver& driver, const FirstClimbSettings& settings);

/// "4.2 from (1.0, 40.0) after 17 slings, let go, to the pool".
std::string Describe(const FirstClimbFall& fall);

}
