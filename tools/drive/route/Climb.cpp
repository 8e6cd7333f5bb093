/*
 * Turns a stored route into moves that work from the present moment, then plays them. Follower
 * searches depth first: it tries a move in a branch of a frozen moment, goes on from where that
 * lands, and backs up to another wait or aim when nothing further on works. One count of failures
 * bounds the whole search. Climb plays the moves in the live game once the plan is complete.
 */
#include "drive/route/Climb.h"

#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/route/Climber.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"

namespace Drive {
namespace {

/// A step waits this much longer than it did, at most, to be on time again by the level's clock.
constexpr int kLongestCatchUp = 5 * kFramesPerSecond;
constexpr int kLongestDelay = 12 * kFramesPerSecond;
constexpr int kDelayStride = 7;
/// A step is blamed on the one before after this many of its own successes have led nowhere.
constexpr int kMaxSuccesses = 5;
// These come on top of the stored aim, so a step has up to four aims at each wait.
constexpr int kMaxNewAims = 3;
/// A jump may skip a few steps by landing on a later hold of the route.
constexpr size_t kMaxSkipped = 2;

/// Finds, by rehearsal, the exact moves that follow a route from one moment.
class Follower {
public:
    // Keeps views of the steps and goals, not copies, so both must outlive the follower.
    Follower(const Route& route, std::span<const Goal> goals, int patience)
        : _steps(route.steps), _goals(goals), _patience(patience) {}

    std::vector<Move> Plan(const Moment& start) {
        Outcome outcome;
        start.Branch({}, outcome);
        // Follow adds each move after those that come later, so the list is turned round here.
        if (Follow(start, outcome.stance, FirstStepFrom(outcome.stance))) return {_moves.rbegin(), _moves.rend()};
        const RouteStep& step = _steps[_furthest];
        throw Engine::Error("the route no longer works at step {}, to ({:.1f}, {:.1f}); find it again with make routes",
                            _furthest + 1, step.on.x, step.on.y);
    }

private:
    /// A run that was resumed at a checkpoint joins the route there.
    size_t FirstStepFrom(const Stance& stance) const {
        if (stance.footing == Footing::Ground) return 0;
        const auto found = std::ranges::find_if(_steps, [&](const RouteStep& step) { return IsAt(stance, step); });
        if (found == _steps.end()) throw Engine::Error("the creature is not on the route");
        // The step found is already done, so the climb goes on with the one after it.
        return size_t(found - _steps.begin()) + 1;
    }

    bool Follow(const Moment& from, const Stance& stance, size_t index) {
        if (stance.footing == Footing::Exit) return true;
        if (index >= _steps.size()) return false;
        _furthest = std::max(_furthest, index);

        int successes = 0;
        const auto attempt = [&](const Moment& moment, int waited, Move move) {
            // Checked before branching, so a refused attempt costs no rehearsal and is not
            // counted.
            if (_failures > _patience || successes >= kMaxSuccesses) return false;
            Outcome outcome;
            const Moment next = moment.Branch({.move = move}, outcome);
            const std::optional<size_t> reached = outcome.stayed ? std::nullopt : StepReached(outcome.stance, index);
            reached ? ++successes : ++_failures;
            // An outcome that ends completes the plan here, with the remaining steps left out.
            if (!reached || !(outcome.ends || Follow(next, outcome.stance, *reached + 1))) return false;
            // The trial began after this wait, but the plan plays the move from the start of the
            // step, so the wait is added.
            move.wait += waited;
            _moves.push_back(move);
            return true;
        };

        const RouteStep& step = _steps[index];
        Move move = step.move();
        // Aims at the route's own frame: for step.at 300 and a clock at 280 it waits 20. A
        // negative result means that the frame has passed, and the stored wait is tried instead.
        move.wait = step.at - stance.worldFrame;
        if (move.wait >= 0 && move.wait <= step.wait + kLongestCatchUp && attempt(from, 0, move)) return true;
        if (move.wait != step.wait && attempt(from, 0, step.move())) return true;

        std::optional<Moment> later;
        // Tries waits of 0, 7, 14 frames and so on. Each round branches from the last one's
        // moment, so only 7 new frames are rehearsed.
        for (int waited = 0; waited < kLongestDelay && _failures <= _patience && successes < kMaxSuccesses;
             waited += kDelayStride) {
            Outcome look;
            const int stride = later ? kDelayStride : 0;
            later = (later ? *later : from).Branch({.move = {.wait = stride}, .until = Trial::Until::Proposed}, look);
            // The wait alone moved the creature, so there is no later jump from this place; the
            // wait itself is tried as the move.
            if (!look.stayed) return attempt(from, 0, {.wait = waited});
            for (const Move& other : Alternatives(step, look)) {
                if (attempt(*later, waited, other)) return true;
            }
        }
        return false;
    }

    std::vector<Move> Alternatives(const RouteStep& step, const Outcome& look) const {
        if (step.gesture == Gesture::None) return {};
        std::vector<Move> moves{{0, step.gesture, step.angle, step.strength}};
        // Goals already reached need not be taken again, so a proposal may miss them.
        const GoalSet needed = Takes(step) & ~look.stance.reached;
        for (const Proposal& proposal : look.proposals()) {
            const bool fits = proposal.aim.flightTime > 0.0f && IsSamePlace(proposal.aim.place, step.on) &&
                              (proposal.reaches & needed) == needed;
            if (fits && moves.size() <= kMaxNewAims) moves.push_back(proposal.move);
        }
        return moves;
    }

    // From step 4 it looks at steps 4, 5 and 6. A landing at 6 counts only if the goals of all
    // three are reached, so no skipped step loses its goal.
    std::optional<size_t> StepReached(const Stance& stance, size_t first) const {
        GoalSet needed = 0;
        for (size_t index = first; index <= first + kMaxSkipped && index < _steps.size(); ++index) {
            needed |= Takes(_steps[index]);
            if (IsAt(stance, _steps[index]) && (stance.reached & needed) == needed) return index;
        }
        return std::nullopt;
    }

    static bool IsAt(const Stance& stance, const RouteStep& step) {
        return stance.footing == step.lands && (step.lands == Footing::Exit || IsSamePlace(stance.place, step.on));
    }

    // The route names its goals, while a stance holds them as bits, numbered by their place in the
    // list of goals.
    GoalSet Takes(const RouteStep& step) const {
        GoalSet takes = 0;
        for (size_t index = 0; index < _goals.size(); ++index) {
            if (std::ranges::count(step.takes, _goals[index].name) > 0) takes |= GoalBit(index);
        }
        return takes;
    }

    std::span<const RouteStep> _steps;
    std::span<const Goal> _goals;
    int _patience;
    std::vector<Move> _moves;  ///< The last first.
    size_t _furthest = 0;
    int _failures = 0;
};

}

void Climb(Driver& driver, const std::function<bool()>& until, int patience) {
    const Pelmo::Game::GameEngine& engine = WaitUntilReady(driver);
    const std::string& level = engine.spawner()->level()->name();
    Climb(driver, Route::Load(Route::PathIn(driver.options().routesFolder, level, engine.challengeType())), until,
          patience);
}

std::vector<Move> PlanClimb(const Climber& climber, const Moment& start, const Route& route, int patience) {
    // Plan reads a step to word its error, so there must be one.
    if (route.steps.empty()) throw Engine::Error("the route has no steps");
    return Follower(route, climber.goals(), patience).Plan(start);
}

void Climb(Driver& driver, const Route& route, const std::function<bool()>& until, int patience) {
    Climber climber(driver);
    const std::vector<Move> moves = PlanClimb(climber, climber.Freeze(until), route, patience);
    Footing footing = Footing::Lost;
    for (const Move& move : moves) {
        footing = climber.Play({.move = move}).stance.footing;
        if (until && until()) return;
    }
    // A climb that was not stopped by until has to end at the exit.
    if (footing != Footing::Exit) throw Engine::Error("the climb went differently from its rehearsal");
}

}
