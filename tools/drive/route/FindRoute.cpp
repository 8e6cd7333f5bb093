/*
 * Gets a list of moves, from a stored route or from a search, then plays them through again to
 * time and judge them. `FindRoute` waits for the level's clock, freezes the game into a start
 * moment and hands that moment and the moves to `Recorder`. There each move branches from the
 * moment that the one before it left. Missed goals and narrow margins become faults in the route,
 * while a replay that does not end in the exit throws.
 */
#include "drive/route/FindRoute.h"

#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/route/Climb.h"
#include "drive/route/Climber.h"
#include "drive/route/Fairness.h"
#include "drive/route/RouteSearch.h"
#include "drive/route/Survey.h"
#include "engine/data/Codec.h"
#include "engine/platform/SafeFile.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"

namespace Drive {
namespace {

using Pelmo::Game::GameEngine;

/// On the level's clock. It leaves the application time to uncover the level, so that it can keep the same times.
constexpr float kStartTime = 3.0f;

// A missing file reads as `{}` and gives default hints. `all` is taken first, so a member named
// after the running challenge replaces its points wherever it stands in the file.
Hints LoadHints(const std::filesystem::path& folder, const GameEngine& engine) {
    const auto path = folder / (engine.spawner()->level()->name() + ".hints.json");
    const auto json = Engine::ParseJson(Engine::ReadFileIfPresent(path).value_or("{}"), path.string());
    Engine::ReadContext context{.file = path.string()};
    const Engine::Reader file(*json, context);

    Hints hints;
    if (const auto all = file.Find("all")) hints.points = all->As<std::vector<Vec2>>();
    file.ForEachMember([&](const std::string& key, const Engine::Reader& value) {
        if (key == "avoidWalls") {
            // The value is the name of a challenge, not a boolean: the hint holds only while that
            // challenge is the one being played.
            hints.avoidWalls = ChallengeNamed(value.AsString()) == engine.challengeType();
        } else if (key != "all" && ChallengeNamed(key) == engine.challengeType()) {
            hints.points = value.As<std::vector<Vec2>>();
        }
    });
    return hints;
}

std::string Describe(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

/// Plays the found moves once more, and writes down where each leads and how forgiving it is.
class Recorder {
public:
    /// With a `movesName`, logs the margins of each move under that name.
    Recorder(std::span<const Goal> goals, std::optional<Margins> fair, std::string movesName)
        : _goals(goals), _fair(fair), _movesName(std::move(movesName)) {
        // The largest values let the first move's margins win the `std::min` in `Judge`.
        if (fair) _route.margins = {Engine::kMaxFloat, Engine::kMaxFloat, Engine::kMaxFloat};
    }

    Route Record(Moment moment, std::span<const Trial> moves) {
        Outcome outcome;
        // An empty trial neither waits nor gestures. It is played for the stance it reports, which
        // is the first move's `before`.
        moment.Branch({}, outcome);
        for (Trial trial : moves) {
            trial.until = Trial::Until::Settled;
            // Copied, since the next branch writes over `outcome`.
            const Stance before = outcome.stance;
            Moment next = moment.Branch(trial, outcome);
            AddStep(before, outcome);
            if (_fair) {
                // The probe needs the moment from before the move, so `moment` may advance only at
                // the end of the loop.
                const MarginProbe probe(moment, trial, outcome);
                Judge(probe, before, outcome);
                if (!_movesName.empty()) Log(probe, before, outcome);
            }
            moment = std::move(next);
        }
        if (outcome.stance.footing != Footing::Exit) throw Engine::Error("the game does not repeat itself");

        // Counted from the first step's `at`, not from the level's start: from frame 180 to frame
        // 660 is 480 / 60 = 8 seconds.
        _route.seconds = float(outcome.stance.worldFrame - _route.steps.front().at) / kFramesPerSecond;
        for (size_t index = 0; index < _goals.size(); ++index) {
            if (outcome.stance.reached & GoalBit(index)) continue;
            _route.faults.push_back(
                fmt::format("missed {} at {}", _goals[index].name, Describe(_goals[index].position)));
        }
        return _route;
    }

private:
    void AddStep(const Stance& before, const Outcome& outcome) {
        const Move& move = outcome.move;
        const Stance& after = outcome.stance;
        RouteStep step{outcome.gestureFrame, move.wait,     move.gesture, move.angle,
                       move.strength,        after.footing, after.place};
        for (size_t index = 0; index < _goals.size(); ++index) {
            // Only bits that this move added count: with `before` 0b001 and `after` 0b011, goal 1
            // is taken and goal 0 is not. Hints have no `collectableId` and are left out of
            // `takes`.
            const bool taken = after.reached & ~before.reached & GoalBit(index);
            if (taken && !_goals[index].collectableId.empty()) step.takes.push_back(_goals[index].name);
        }
        _route.steps.push_back(std::move(step));
    }

    void Judge(const MarginProbe& probe, const Stance& before, const Outcome& outcome) {
        Margins& least = _route.margins;
        // Measuring further than the least so far could not lower it. The fair margin stays as a
        // floor to that limit: with a least angle of 1 and a fair one of 2, stopping at 1 would
        // make every later move look unfair.
        const Margins own =
            probe.Measure({std::max(least.angle, _fair->angle), std::max(least.strength, _fair->strength),
                           std::max(least.window, _fair->window)});
        least = {std::min(least.angle, own.angle), std::min(least.strength, own.strength),
                 std::min(least.window, own.window)};

        std::string faults;
        if (own.angle < _fair->angle) faults += fmt::format(", {} degrees", own.angle);
        if (own.strength < _fair->strength) faults += fmt::format(", {}% of strength", own.strength);
        if (own.window < _fair->window) faults += fmt::format(", a window of {} s", own.window);
        if (!outcome.landedInView) faults += ", off the screen";
        if (faults.empty()) return;
        // `Record` calls `AddStep` first, so the last step is the move being judged.
        const std::string_view purpose = _route.steps.back().takes.empty() ? "" : " for a collectable";
        _route.faults.push_back(fmt::format("unfair{} from {} to {}{}", purpose, Describe(before.place),
                                            Describe(outcome.stance.place), faults));
    }

    // Measured apart from the least so far, which stops short of the wider margins.
    void Log(const MarginProbe& probe, const Stance& before, const Outcome& outcome) const {
        const auto [angle, strength, window] = probe.Measure({Engine::kMaxFloat, Engine::kMaxFloat, Engine::kMaxFloat});
        Engine::Log::Info("{}: {} to {}: {} degrees, {}% of strength, {} s", _movesName, Describe(before.place),
                          Describe(outcome.stance.place), angle, strength, window);
    }

    std::span<const Goal> _goals;
    std::optional<Margins> _fair;
    std::string _movesName;
    Route _route;
};

}

Route FindRoute(Driver& driver, const FindSettings& settings) {
    const GameEngine& engine = WaitUntilReady(driver);
    driver.WaitUntil([&] { return engine.worldTime() >= kStartTime; },
                     Engine::CeilToInt(kStartTime) * kFramesPerSecond);

    Climber climber(driver, LoadHints(driver.options().routesFolder, engine));
    // Without fair margins the recorder neither judges nor logs, so a quick run ignores
    // `eachMove`.
    const std::optional<Margins> fair =
        settings.quick ? std::nullopt : std::optional(FairMargins(engine.challengeType()));
    Moment start = climber.Freeze();
    std::vector<Trial> moves;
    if (settings.stored) {
        // Only the move is carried over; the trial's other fields keep their defaults.
        for (const Move& move : PlanClimb(climber, start, *settings.stored)) moves.push_back({.move = move});
    } else {
        moves =
            RouteSearch(start, {climber.goals(), Survey::Exit(engine), fair, settings.trace, settings.patience}).Run();
    }
    const std::string movesName =
        settings.eachMove ? fmt::format("{}.{}", engine.spawner()->level()->name(), NameOf(engine.challengeType()))
                          : "";
    // Moves `start` away, so nothing after this can branch from it.
    return Recorder(climber.goals(), fair, movesName).Record(std::move(start), moves);
}

}
