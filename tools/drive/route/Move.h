#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <boost/describe.hpp>

#include "drive/route/Snapshot.h"
#include "engine/core/Math.h"

namespace Drive {

using Engine::Vec2;

constexpr int kFramesPerSecond = 60;

enum class Gesture {
    None,   ///< Only waits.
    Sling,  ///< Drags and lets go.
    Tap,    ///< Fires a blaster.
};
BOOST_DESCRIBE_ENUM(Gesture, None, Sling, Tap)

/// What the finger does once: it waits, then makes one gesture.
struct Move {
    int wait = 0;  ///< Frames.
    Gesture gesture = Gesture::None;
    float angle = 0.0f;     ///< Of the jump, in degrees: 0 is to the right, 90 straight up.
    float strength = 0.0f;  ///< The share of the full jump force.
};

enum class Footing {
    Lost,     ///< Dead, or adrift for too long.
    Ground,   ///< The floor pool.
    Hold,     ///< A grab point, a pad, a checkpoint, ...
    Blaster,  ///< Inside one, waiting for a tap.
    Air,      ///< Flying with a double jump in hand.
    Exit,
};
BOOST_DESCRIBE_ENUM(Footing, Lost, Ground, Hold, Blaster, Air, Exit)

/// One bit for each goal of a search, by index.
using GoalSet = uint64_t;

constexpr GoalSet GoalBit(size_t index) {
    return GoalSet(1) << index;
}

/// Something that a climb must pass on its way to the exit.
struct Goal {
    Vec2 position;
    std::string name;
    std::string collectableId;  ///< Empty for a hint, which only has to be passed closely.
};

/// The id that the level gives a placement, in a record that can travel as bytes. Empty for none.
using PlacementId = std::array<char, 24>;

/// A place from which a death restarts the climb, once the creature has grabbed it.
struct Checkpoint {
    Vec2 position;
    PlacementId id{};
};

/// One bit for each checkpoint of a level, by its index among them.
using CheckpointSet = uint32_t;

/// Where a move has left the creature.
struct Stance {
    Footing footing = Footing::Lost;
    Vec2 position;
    Vec2 place;                  ///< Names the hold: where the level places it, which stays the same while it moves.
    const void* hold = nullptr;  ///< Only compares among the rehearsals from one moment.
    PlacementId holdId{};        ///< Of the hold's placement, which names it to people too.
    int worldFrame = 0;          ///< The level's own clock.
    size_t worldState = 0;       ///< A hash of the switches, doors and toggles.
    GoalSet reached = 0;
    CheckpointSet flowered = 0;  ///< The checkpoints that the climb has grabbed so far.
};

/// What a jump is aimed at, so that it can be aimed again at another moment.
struct Aim {
    Vec2 place;
    Vec2 offset;              ///< From the target to the point aimed at, to allow for wind and the like.
    float flightTime = 0.0f;  ///< Zero for a move aimed at nothing.
};

/// A move worth trying, with a guess at where it leads.
struct Proposal {
    Move move;
    Aim aim;
    Vec2 landing;
    GoalSet reaches = 0;
    float doubt = 0.0f;              ///< How much less it promises than `landing` says, in units of height.
    std::optional<Footing> landsOn;  ///< None when the target only sends the creature on.
    bool changesWorld = false;       ///< Passes through a switch.
    bool inView = true;              ///< The landing is on the screen, where a person sees what to aim at.
    PlacementId target{};  ///< Of what it is aimed at; empty for a place or something that the level did not place.
    int variant = 0;       ///< Tells apart the proposals for one target, whatever the moment.
};

/// The least time that a person needs between landing on a hold and the next gesture.
constexpr int kSettleFrames = 24;

/// A hold that keeps the creature this long with no input ends a fall, and is one from which a newcomer jumps; one that
/// lets go sooner only slowed the fall.
constexpr int kKeepingFrames = 2 * kFramesPerSecond;

/// Enough to fall the height of any level, or to be put back after a death.
constexpr int kLongestFall = 20 * kFramesPerSecond;

/// One rehearsal.
struct Trial {
    enum class Until {
        Landed,
        Settled,   ///< A moment later, when a person could make the next move.
        Proposed,  ///< The same, and answers with the moves worth trying next.
        /// However far it falls, until a hold keeps it untouched for `keepingFrames`, it is in the pool, or a death has
        /// put it back. A hold that lets go sooner only slowed the fall.
        Rested,
    };

    Move move;
    Aim aim;
    bool aimAgain = false;  ///< After the wait, replaces the move's angle and strength by what `aim` needs then.
    int lateBy = 0;         ///< Frames to add to the wait, for a move that slips in time.
    Until until = Until::Settled;
    int longestRest = kLongestFall;  ///< Frames after the gesture in which a trial until rested has to find rest.
    /// A trial until rested ends on a hold that keeps the creature this long: whoever jumps sooner from one that lets
    /// go later was not dropped by it.
    int keepingFrames = kKeepingFrames;
};

struct Outcome {
    static constexpr size_t kMaxProposals = 160;

    std::span<const Proposal> proposals() const { return std::span(proposalSlots).first(proposalCount); }

    Move move;  ///< As it was played.
    Stance stance;
    int frames = 0;
    int gestureFrame = 0;      ///< On the level's clock.
    bool stayed = false;       ///< The creature never left where it was.
    bool cameBack = false;     ///< It left, and ended on the same hold.
    bool died = false;         ///< Only when played until it rested: then `stance` is where the level put it back.
    bool restless = false;     ///< Played until it rested, it found no rest in the time that a fall may take.
    bool landedInView = true;  ///< The landing was on the screen when the jump was aimed.
    Vec2 miss;                 ///< From the target to the nearest point of the flight.
    bool ends = false;         ///< The climb's own condition to stop holds after the move.
    size_t proposalCount = 0;
    std::array<Proposal, kMaxProposals> proposalSlots;
};

/// The game, frozen between two moves.
using Moment = Snapshot<Trial, Outcome>;

/// Whether two places name the same hold. A pad is many places, and a level may be nudged after its route was found.
inline bool IsSamePlace(Vec2 a, Vec2 b) {
    constexpr float kReach = 0.7f;
    return glm::distance(a, b) < kReach;
}

}
