/*
 * Measures how much height is lost when moves go wrong. MeasureFalls plans the climb, then walks
 * it moment by moment: RouteMisses branches each miss from the moment before its move and keeps
 * the deepest, and the same moments are handed to Newcomer as stops to explore from. Misses come
 * from a fixed grid and from a seeded random stream, and are applied partly to the move and partly
 * to the trial's lateness. The Describe functions turn the results into phrases that fit together
 * into one line.
 */
#include "drive/route/Falls.h"

#include "drive/Driver.h"
#include "drive/route/Climb.h"
#include "drive/route/Climber.h"
#include "drive/route/Newcomer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Drive {
namespace {

constexpr int kHalfSecond = kFramesPerSecond / 2;
constexpr int kQuarterSecond = kFramesPerSecond / 4;
constexpr float kWidestAngle = 10.0f;
constexpr float kWidestStrength = 15.0f;
constexpr size_t kRandomMisses = 16;
/// The creature hangs a little under any hold, so one that ends less than this below a checkpoint is level with it.
constexpr float kLevelWithFloor = 1.0f;

// Built at compile time: 5 angles by 5 strengths without the exact centre, and 4 that are off in
// time alone, 24 + 4 = 28. The array's size repeats this sum, so a change to the loops must change
// it too.
constexpr auto kNearMisses = [] {
    constexpr std::array kAngles{-kWidestAngle, -kWidestAngle / 2, 0.0f, kWidestAngle / 2, kWidestAngle};
    constexpr std::array kStrengths{-kWidestStrength, -kWidestStrength / 2, 0.0f, kWidestStrength / 2, kWidestStrength};
    constexpr std::array kLateness{-kHalfSecond, -kQuarterSecond, kQuarterSecond, kHalfSecond};
    std::array<Miss, kAngles.size() * kStrengths.size() - 1 + kLateness.size()> misses{};
    size_t count = 0;
    for (const float angle : kAngles) {
        for (const float strength : kStrengths) {
            if (angle != 0.0f || strength != 0.0f) misses[count++] = {.angle = angle, .strength = strength};
        }
    }
    for (const int frames : kLateness) misses[count++] = {.lateBy = frames};
    return misses;
}();

constexpr std::array kFairErrors{
    Miss{.angle = kFairError.angle, .strength = kFairError.strength},
    Miss{.angle = kFairError.angle, .strength = -kFairError.strength},
    Miss{.angle = -kFairError.angle, .strength = kFairError.strength},
    Miss{.angle = -kFairError.angle, .strength = -kFairError.strength},
};

/// A tap can only be early or late, and a wait cannot be missed.
bool Applies(const Miss& miss, const Move& move) {
    // A miss earlier than the wait allows would fall before the moment it is played from: a wait
    // of 10 frames rules out a lateBy of -15. A miss without any error is the move itself.
    if (move.gesture == Gesture::None || move.wait + miss.lateBy < 0 || miss == Miss{}) return false;
    return move.gesture == Gesture::Sling || (miss.angle == 0.0f && miss.strength == 0.0f);
}

/// The misses of one move: the grid, if asked for, and the random ones as far as the gesture can be off.
std::vector<Miss> MissesOf(const Move& move, const FallSettings& settings, size_t step) {
    std::vector<Miss> misses;
    if (settings.grid) misses.assign(NearMisses().begin(), NearMisses().end());
    for (Miss miss : RandomMisses(settings.seed, step)) {
        // A random miss of a tap keeps its lateness and loses its aim errors. The grid's aim
        // misses are not stripped like this, so Applies drops them; stripped, they would all be
        // the same empty miss.
        if (move.gesture == Gesture::Tap) miss.angle = miss.strength = 0.0f;
        misses.push_back(miss);
    }
    std::erase_if(misses, [&](const Miss& miss) { return !Applies(miss, move); });
    return misses;
}

/// Plays each miss of a move of the route from the moment at which the route makes it, and follows it to its end.
class RouteMisses {
public:
    // The settings are kept by reference and the checkpoints as a span, so both must outlive this
    // object.
    RouteMisses(const Pelmo::Game::GameEngine& engine, std::span<const Checkpoint> checkpoints,
                const FallSettings& settings)
        : _engine(engine), _checkpoints(checkpoints), _settings(settings) {}

    Fall DeepestFrom(const Moment& moment, const Outcome& before, const Move& move, size_t step) const {
        const Stance& stance = before.stance;
        Fall deepest{.step = step, .from = stance.position, .hold = DescribeHold(_engine, stance)};
        // Starts as a fall that goes nowhere, which is what remains if no miss loses height.
        deepest.end = {.position = stance.position, .footing = stance.footing, .hold = deepest.hold};
        float lost = 0.0f;
        const std::vector<Miss> misses = MissesOf(move, _settings, step);
        for (const Miss& miss : misses) {
            const Trial trial = Missed(move, miss);
            Outcome rested;
            moment.Branch(trial, rested);
            // Checked before the depth is taken, since a creature still on its way has no end to
            // measure.
            RequireEnd(rested, trial, fmt::format("a fall from {} at step {}", deepest.hold, step), miss);
            const float depth = rested.stayed ? 0.0f : stance.position.y - rested.stance.position.y;
            // A miss that ends higher counts as nothing lost, so that it cannot offset a fall.
            // Depths of 4, -2 and 0 give a mean of 4 / 3, about 1.3.
            lost += std::max(depth, 0.0f);
            // Of equally deep misses the first is kept, so the order of MissesOf decides which one
            // is reported.
            if (depth <= deepest.depth) continue;
            deepest.depth = depth;
            deepest.miss = miss;
            deepest.end = EndOf(_engine, rested);
        }
        deepest.meanDepth = misses.empty() ? 0.0f : lost / float(misses.size());
        // The deepest ends lowest, so if any miss passed the floor, it did.
        deepest.passed = Passed(FloorUnder(_engine, _checkpoints, stance), deepest.end);
        return deepest;
    }

private:
    // The error is split: angle and strength change the move, while the lateness goes to the
    // trial, which shifts the gesture without changing the planned wait.
    Trial Missed(const Move& move, const Miss& miss) const {
        return {.move = Aimed(move, miss),
                .lateBy = miss.lateBy,
                .until = Trial::Until::Rested,
                .longestRest = _settings.longestFall};
    }

    const Pelmo::Game::GameEngine& _engine;
    std::span<const Checkpoint> _checkpoints;
    const FallSettings& _settings;
};

std::string Below(const std::optional<Floor>& passed, const FallEnd& end) {
    if (!passed) return {};
    return fmt::format(", {:.1f} below {}", passed->position.y - end.position.y, passed->checkpoint);
}

std::string PlusOrMinus(float value, std::string_view more, std::string_view less, std::string_view unit) {
    // The sign goes into the word: -3 becomes "3 degrees under". Callers leave out zero, which
    // would read as `less`.
    return fmt::format("{:.3g}{} {}", std::abs(value), unit, value > 0 ? more : less);
}

}

std::span<const Miss> NearMisses() {
    return kNearMisses;
}

std::vector<Miss> RandomMisses(uint32_t seed, size_t step) {
    // A stream of its own for each step, so that one step's misses do not depend on how many the others took.
    Engine::RandomGenerator random((std::int64_t(seed) << 24) ^ std::int64_t(step));
    // Tenths up to 15 fit the three digits that Describe prints, so the reported miss can be
    // played again exactly.
    const auto tenths = [](float value) { return std::round(value * 10.0f) / 10.0f; };
    std::vector<Miss> misses;
    for (size_t index = 0; index < kRandomMisses; ++index) {
        // Angle, strength and lateness are drawn in this order for each miss; changing the order
        // or adding a draw gives other misses for the same seed.
        const float angle = tenths(random.Range(-kWidestAngle, kWidestAngle));
        const float strength = tenths(random.Range(-kWidestStrength, kWidestStrength));
        misses.push_back({.angle = angle, .strength = strength, .lateBy = random.Range(-kHalfSecond, kHalfSecond + 1)});
    }
    return misses;
}

std::span<const Miss> FairErrors() {
    return kFairErrors;
}

Move Aimed(const Move& move, const Miss& miss) {
    Move aimed = move;
    aimed.angle += miss.angle;
    // The percentage is of the move's own strength: 0.8 with 15% more is 0.92, while 0.9 would be
    // 1.035 and is held at 1.
    aimed.strength = std::clamp(move.strength * (1.0f + miss.strength / 100.0f), 0.0f, 1.0f);
    return aimed;
}

std::string DescribeHold(const Pelmo::Game::GameEngine& engine, const Stance& stance) {
    // Pool and exit are named before the hold is asked about. A stance without a placement id
    // falls through to its footing and position.
    if (stance.footing == Footing::Ground) return "the pool";
    if (stance.footing == Footing::Exit) return "the exit";
    if (stance.holdId[0] != '\0') return Survey::Describe(engine, stance.holdId);
    return fmt::format("{} at ({:.1f}, {:.1f})", boost::describe::enum_to_string(stance.footing, "?"),
                       stance.position.x, stance.position.y);
}

FallEnd EndOf(const Pelmo::Game::GameEngine& engine, const Outcome& rested) {
    const Stance& stance = rested.stance;
    // Pool and exit leave the name empty, because Describe has fixed words for them.
    const bool held = stance.footing != Footing::Ground && stance.footing != Footing::Exit;
    return {.position = stance.position,
            .footing = stance.footing,
            .died = rested.died,
            .hold = held ? DescribeHold(engine, stance) : std::string()};
}

std::optional<Floor> FloorUnder(const Pelmo::Game::GameEngine& engine, std::span<const Checkpoint> checkpoints,
                                const Stance& stance) {
    // Runs from the last checkpoint down and returns the first that fits, which is the highest as
    // long as the list goes from low to high. The index must match the bit set by Climber, so the
    // list has to be the climber's own.
    for (size_t index = checkpoints.size(); index-- > 0;) {
        const Checkpoint& checkpoint = checkpoints[index];
        // The creature may hang higher than the placement of a checkpoint that it hangs on, which is no floor to it.
        const bool own = checkpoint.id == stance.holdId;
        if ((stance.flowered & (CheckpointSet(1) << index)) && !own && checkpoint.position.y < stance.position.y)
            return Floor{.position = checkpoint.position, .checkpoint = Survey::Describe(engine, checkpoint.id)};
    }
    return std::nullopt;
}

std::optional<Floor> Passed(const std::optional<Floor>& floor, const FallEnd& end) {
    // With a floor at 20, an end at 19.2 still counts as level with it, and one at 18.9 has passed
    // it.
    return floor && end.position.y < floor->position.y - kLevelWithFloor ? floor : std::nullopt;
}

void RequireEnd(const Outcome& rested, const Trial& trial, std::string_view fall, const Miss& miss) {
    if (rested.restless) {
        throw Engine::Error("{}, {}, finds no end within {:.3g} s", fall, Describe(miss),
                            float(trial.longestRest) / kFramesPerSecond);
    }
}

Falls MeasureFalls(Driver& driver, const Route& route, const FallSettings& settings) {
    Climber climber(driver);
    Moment moment = climber.Freeze();
    const std::vector<Move> moves = PlanClimb(climber, moment, route);
    const RouteMisses misses(climber.engine(), climber.checkpoints(), settings);
    Outcome arrival;
    // An empty trial gives the stance from which the first move starts. From here on `arrival`
    // describes the creature at `moment`, and the two must move on together.
    moment.Branch({}, arrival);
    Falls falls;
    std::vector<Newcomer::Visit> stops;
    for (size_t index = 0; index < moves.size(); ++index) {
        // From the pool there is nothing to lose.
        if (settings.routeMisses && arrival.stance.footing != Footing::Ground)
            falls.route.push_back(misses.DeepestFrom(moment, arrival, moves[index], index + 1));
        Outcome next;
        Moment after = moment.Branch({.move = moves[index]}, next);
        // The old moment is given away after its last use, the branch above, and is replaced on
        // the next line. Moving it sooner would leave nothing to branch from.
        if (settings.newcomer) stops.push_back({std::move(moment), arrival});
        moment = std::move(after);
        arrival = next;
    }
    // The plan was made in advance, so its end is checked again: falls measured along a climb that
    // misses the exit would say nothing about the route.
    if (arrival.stance.footing != Footing::Exit) throw Engine::Error("the climb went differently from its rehearsal");
    // With the newcomer turned off there are no stops, so Explore is given an empty list.
    Newcomer newcomer(climber.engine(), climber.checkpoints(), settings.longestFall);
    newcomer.Explore(stops);
    newcomer.Report(falls);
    return falls;
}

std::string Describe(const Miss& miss) {
    std::vector<std::string> parts;
    if (miss.angle != 0.0f) parts.push_back(PlusOrMinus(miss.angle, "over", "under", " degrees"));
    if (miss.strength != 0.0f) parts.push_back(PlusOrMinus(miss.strength, "strong", "weak", "%"));
    if (miss.lateBy != 0) parts.push_back(PlusOrMinus(float(miss.lateBy) / kFramesPerSecond, "late", "early", " s"));
    // Errors of zero are left out, and what remains is joined: an angle of 10 and a strength of 15
    // read "10 degrees over and 15% strong".
    return parts.empty() ? "on the mark" : fmt::format("{}", fmt::join(parts, " and "));
}

std::string Describe(const FallEnd& end) {
    const std::string at = fmt::format("({:.1f}, {:.1f})", end.position.x, end.position.y);
    if (end.died) {
        // After a death, a hold means the creature was put back on one, which is named; any other
        // footing is told as the start, with its position.
        return end.footing == Footing::Hold ? "dies, and is put back on " + end.hold
                                            : "dies, and is put back at the start " + at;
    }
    switch (end.footing) {
        case Footing::Ground: return "to the pool";
        case Footing::Exit: return "into the exit";
        case Footing::Hold:
        case Footing::Blaster: return fmt::format("to {}, kept at {}", end.hold, at);
        default: return "and is lost at " + at;
    }
}

std::string Describe(const Fall& fall) {
    // Below adds its part with its own comma, or an empty string when no floor was passed, so the
    // line needs no case of its own.
    return fmt::format("{:.1f} from {} at step {}, {}, {}{}", fall.depth, fall.hold, fall.step, Describe(fall.miss),
                       Describe(fall.end), Below(fall.passed, fall.end));
}

std::string Describe(const Leap& leap) {
    // Same pattern as for a Fall, with the target in place of the step, since a newcomer's jump
    // belongs to no step of the route.
    return fmt::format("{:.1f} from {}, aimed at {}, {}, {}{}", leap.depth, leap.hold, leap.target,
                       Describe(leap.error), Describe(leap.end), Below(leap.passed, leap.end));
}

}
