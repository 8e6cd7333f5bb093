#pragma once

#include <string>
#include <vector>

#include "drive/route/Falls.h"

namespace Drive {

class Driver;

/// How a first climb is played: by someone who does not know the way, jumps at the nearest hold above that is on the
/// screen, and whose every jump is off by a fair error.
struct FirstClimbSettings {
    Miss error = kFairError;  ///< Of every jump, over or under and strong or weak at random.
    /// From landing to the jump, whatever the hold does meanwhile: a newcomer does not wait for a good moment. A fall
    /// ends on a hold that keeps the creature so long.
    float aimSeconds = 1.0f;
    int maxSlings = 600;  ///< A climb that needs more has met a wall.
    uint32_t seed = 0;    ///< Of the errors' signs.
    bool trace = false;   ///< Logs every move.
};

/// A jump of a first climb that lost height, told as the falls tool tells a newcomer's jump: from the hold that it
/// left to where the fall ended.
struct FirstClimbFall : Leap {
    int sling = 0;  ///< The slings made so far, the one that fell among them.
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

/// As a newcomer's jump, and "after 17 slings".
std::string Describe(const FirstClimbFall& fall);

}
