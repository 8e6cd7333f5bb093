#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "drive/route/Route.h"

namespace Pelmo::Game {
class GameEngine;
}

namespace Drive {

class Driver;

/// How a move is played wrong: by a hand that is a little off, or by one that does not wait for a hold to come round.
struct Miss {
    float angle = 0.0f;     ///< Degrees, added.
    float strength = 0.0f;  ///< Percent of the move's own strength, added.
    int lateBy = 0;         ///< Frames; early below zero.

    friend bool operator==(const Miss&, const Miss&) = default;
};

/// The move as the miss plays it; its timing is the trial's.
Move Aimed(const Move& move, const Miss& miss);

/// The grid of misses tried of each move: up to 10 degrees and 15% off, and up to half a second early or late.
std::span<const Miss> NearMisses();
/// Misses between the grid's points, off in angle, strength and time together, so that a narrow hole between them is
/// found too. The same seed gives the same misses of each step of a route.
std::vector<Miss> RandomMisses(uint32_t seed, size_t step);
/// How far off a person's aim at a hold that they see may be, over or under and strong or weak, on time.
constexpr Miss kFairError{.angle = 3.0f, .strength = 5.0f};
/// Each corner of `kFairError`.
std::span<const Miss> FairErrors();

/// Where a fall came to an end.
struct FallEnd {
    Vec2 position;
    Footing footing = Footing::Hold;
    bool died = false;  ///< Then `position` is where the level put the creature back.
    std::string hold;   ///< What it ended on, as the level names it; empty for the pool and the start.
};

/// Where a trial played until it rested ended.
FallEnd EndOf(const Pelmo::Game::GameEngine& engine, const Outcome& rested);
/// Throws when the trial found no rest, naming the fall, by the hold that it left and the move, and the miss.
void RequireEnd(const Outcome& rested, const Trial& trial, std::string_view fall, const Miss& miss);
/// The hold on which `stance` leaves the creature, as the level names it, or the pool or the exit.
std::string DescribeHold(const Pelmo::Game::GameEngine& engine, const Stance& stance);

/// A checkpoint under a hold, which a player takes for a floor: of those that the climb has grabbed, the highest below
/// the creature on the hold. One not grabbed yet, beside or above the way that the climb came, is none to a player.
struct Floor {
    Vec2 position;
    std::string checkpoint;  ///< As the level names it.
};

/// The floor under the creature in `stance`, if any. There is none in Nightmare, where checkpoints are plain holds.
std::optional<Floor> FloorUnder(const Pelmo::Game::GameEngine& engine, std::span<const Checkpoint> checkpoints,
                                const Stance& stance);
/// The floor, if a fall came to rest below it. A death puts the creature back on the checkpoint that it grabbed last,
/// which is no lower than the floor unless the climb grabbed that one on its way down.
std::optional<Floor> Passed(const std::optional<Floor>& floor, const FallEnd& end);

/// What the worst miss of one move of a route costs.
struct Fall {
    float depth = 0.0f;  ///< The height lost, from the creature on the hold that it left to where the fall ended.
    size_t step = 0;     ///< Of the route, from 1.
    Vec2 from;           ///< Where the creature hung on the hold that it left.
    std::string hold;    ///< The hold that it left.
    Miss miss;
    FallEnd end;
    float meanDepth = 0.0f;       ///< Over every miss tried of the move, those that lose nothing among them.
    std::optional<Floor> passed;  ///< The floor under the hold that it left, where it ended below that.
};

/// What a newcomer's jump costs: from a hold that keeps the creature, at a hold above that it sees, aimed by eye.
struct Leap {
    float depth = 0.0f;  ///< Zero where it lands higher.
    Vec2 from;
    std::string hold;    ///< The hold that it left.
    std::string target;  ///< The hold that it aimed at.
    Miss error;
    FallEnd end;
    std::optional<Floor> passed;  ///< The floor under the hold that it left, where it ended below that.
};

struct FallSettings {
    uint32_t seed = 0;  ///< Of the random misses.
    bool routeMisses = true;
    bool grid = true;  ///< Of the route's misses, those on the grid too, which are the same at every seed.
    bool newcomer = true;
    int longestFall = kLongestFall;  ///< Frames in which a fall has to find its end.
};

/// The falls of one level in one challenge.
struct Falls {
    std::vector<Fall> route;  ///< The deepest of each move of the route, in its order.
    std::vector<Leap> leaps;  ///< Each newcomer's jump tried.
    size_t holds = 0;         ///< That the creature was put on, by the route or by a jump from one of those.
    size_t offRoute = 0;      ///< Of those, the holds that the route does not pass.
    size_t keepers = 0;       ///< Of those, the holds that keep it for two seconds, from which a newcomer jumps.
    std::vector<std::string> unreached;  ///< Holds in sight of those that no jump from them reached.
};

/// Plays each move of the route from where the route makes it, as every near miss, and follows each down to where it
/// ends. Then puts the creature on every hold that it can reach, and from each that keeps it jumps as a newcomer at
/// every hold above within reach. Throws where the route no longer works, and where a fall finds no end.
Falls MeasureFalls(Driver& driver, const Route& route, const FallSettings& settings = {});

/// The deepest of the falls, or null for none.
template <std::ranges::contiguous_range Falls>
const std::ranges::range_value_t<Falls>* Deepest(const Falls& falls) {
    const auto deepest = std::ranges::max_element(falls, {}, [](const auto& fall) { return fall.depth; });
    return deepest == std::ranges::end(falls) ? nullptr : &*deepest;
}
/// What a miss loses on average: each move of the route weighs the same, by the mean of its misses, and each newcomer's
/// jump the same.
template <std::ranges::contiguous_range Falls>
float MeanDepth(const Falls& falls) {
    float sum = 0.0f;
    for (const auto& fall : falls) {
        if constexpr (requires { fall.meanDepth; })
            sum += fall.meanDepth;
        else
            sum += fall.depth;
    }
    return std::ranges::empty(falls) ? 0.0f : sum / float(std::ranges::size(falls));
}
/// Those of the falls that ended below the floor under the hold that they left.
template <std::ranges::contiguous_range Falls>
std::vector<const std::ranges::range_value_t<Falls>*> PastCheckpoint(const Falls& falls) {
    std::vector<const std::ranges::range_value_t<Falls>*> passed;
    for (const auto& fall : falls) {
        if (fall.passed) passed.push_back(&fall);
    }
    return passed;
}

/// "10.4 from GrabPoint 1D2C3B4A5F6 at (1.0, 40.0) at step 17, 10 degrees over and 15% strong, to StickyPad ...", and
/// for one that passed a floor ", 4.2 below Checkpoint 2E3D4C5B6A7 "ledge" at (0.6, 21.8)"
std::string Describe(const Fall& fall);
/// "10.4 from GrabPoint ... aimed at GrabPoint ..., 3 degrees under and 5% weak, to the pool"
std::string Describe(const Leap& leap);
std::string Describe(const Miss& miss);
std::string Describe(const FallEnd& end);

}
