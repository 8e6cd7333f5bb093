/*
 * Reads the command line, sets up one driver and gives it to one of four jobs: finding a route,
 * measuring falls, a newcomer's first climb or, when none of these is asked for, a script from the
 * standard input. The option rules keep the first three apart. Each job returns the exit status of
 * the process. Those three catch Engine::Error themselves to log it with the level's name; other
 * exceptions go on to the handler of main.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/route/Falls.h"
#include "drive/route/FindRoute.h"
#include "drive/route/FirstClimb.h"
#include "engine/core/Log.h"

namespace {

struct Options {
    Drive::DriverOptions driver;
    Drive::FindSettings find;
    bool findRoute = false;
    bool keepMoves = false;
    bool falls = false;
    bool firstClimb = false;
    Drive::FirstClimbSettings firstClimbSettings;
    // Empty when not given, since zero is a seed like any other. The difference lets main refuse a
    // seed that would go unused, or draw a new one.
    std::optional<uint32_t> missSeed;
    bool routeOnly = false;
};

// CLI11 keeps references to these fields and uses them while it parses, so the options must
// outlive the parsing. Both needs and excludes look the other option up at once, so an option is
// added after the ones it names.
void AddOptions(CLI::App& commandLine, Options& options) {
    Drive::DriverOptions& driver = options.driver;
    driver.launch.AddTo(commandLine);
    commandLine.add_option("--seed", driver.seed, "Seeds the game's random numbers")->type_name("N");
    commandLine.add_option("--wav", driver.wavFile, "Records the mix")->type_name("FILE");
    commandLine.add_flag_callback(
        "--no-draw", [&] { driver.draw = false; }, "Draws only the frames of screenshots");
    commandLine.add_option("--locale", driver.locale, "The device's language, such as pt_BR")->type_name("CODE");
    commandLine.add_option("--scene", driver.scenes, "Shows these scenes by themselves, in place of the game")
        ->type_name("NAME")
        ->excludes("--level");
    commandLine
        .add_option_function<std::string>(
            "--challenge", [&](const std::string& name) { driver.launch.challenge = Drive::ChallengeNamed(name); },
            "default, time, nightmare or bonus")
        ->needs("--level");
    commandLine.add_option("--routes-dir", driver.routesFolder, "Where routes are kept")->type_name("DIR");
    commandLine.add_flag("--find-route", options.findRoute, "Finds the level's route and stores it")->needs("--level");
    commandLine.add_flag("--quick", options.find.quick, "Finds any route, fair or not")->needs("--find-route");
    // A quick search leaves the margins unmeasured, while this option is there to measure them, so
    // the two exclude each other.
    commandLine
        .add_flag("--keep-moves", options.keepMoves,
                  "Follows the stored route in place of searching, and stores it with its margins measured again")
        ->needs("--find-route")
        ->excludes("--quick");
    commandLine.add_flag("--trace", options.find.trace, "Logs every move that it tries or, with --first-climb, makes");
    commandLine
        .add_flag(
            "--falls", options.falls,
            "Measures how far a miss of each move of the stored route falls, and a newcomer's jump at each hold above")
        ->needs("--level")
        ->excludes("--find-route");
    commandLine
        .add_flag("--first-climb", options.firstClimb,
                  "Climbs as a newcomer who jumps at the nearest hold above, each jump a fair error off, and counts "
                  "the slings; --miss-seed chooses the errors")
        ->needs("--level")
        ->excludes("--find-route", "--falls");
    commandLine.add_option("--aim-seconds", options.firstClimbSettings.aimSeconds, "From landing to a newcomer's jump")
        ->check(CLI::NonNegativeNumber)
        ->needs("--first-climb")
        ->capture_default_str();
    commandLine
        .add_option("--miss-seed", options.missSeed,
                    "Seeds the misses that --falls draws between those of its grid, or the errors of --first-climb; a "
                    "new seed by default")
        ->type_name("N");
    commandLine
        .add_flag("--route-only", options.routeOnly,
                  "Measures only the misses of the route, which are all that the miss seed changes")
        ->needs("--falls");
    // Wants either of two options. Several needs would ask for all of them, so main checks this
    // after the parsing.
    commandLine
        .add_flag(
            "--each-move", options.find.eachMove,
            "Logs the margins, or with --falls the deepest fall, of every move of the route, and with --falls the "
            "deepest newcomer's jump from every hold")
        ->excludes("--quick");
    commandLine.add_option("--patience", options.find.patience, "Rehearsals without progress before it gives up")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.footer(Drive::DescribeCommands());
}

int FindAndStoreRoute(Drive::Driver& driver, Drive::FindSettings settings, bool keepMoves) {
    const Pelmo::LaunchOptions& launch = driver.options().launch;
    const auto path = Drive::Route::PathIn(driver.options().routesFolder, launch.level, launch.challenge);
    const std::string name = path.stem();
    try {
        // Must come before the save, which writes to the same path.
        if (keepMoves) settings.stored = Drive::Route::Load(path);
        const Drive::Route route = Drive::FindRoute(driver, settings);
        // Reached only when the search has returned, so a search that throws leaves the stored
        // file as it was.
        route.Save(path);
        const auto [angle, strength, window] = route.margins;
        const std::string margins = fmt::format("{} degrees, {}% of strength, {} s", angle, strength, window);
        fmt::print("{}: {} moves, {:.1f} s; margins {}\n", name, route.steps.size(), route.seconds,
                   settings.quick ? "not measured" : margins);
        // Faults are printed but do not change the exit status: the route has been found and
        // saved.
        for (const std::string& fault : route.faults) fmt::print("{}: {}\n", name, fault);
        return EXIT_SUCCESS;
    } catch (const Engine::Error& failure) {
        Engine::Log::Error("{}: {}", name, failure.what());
        return EXIT_FAILURE;
    }
}

std::string Figures(float deepest, float mean) {
    // Less than is printed.
    constexpr float kLeast = 0.05f;
    return deepest < kLeast ? "0.0" : fmt::format("{:.1f} ({:.1f})", deepest, mean);
}

/// The deepest of the newcomer's jumps from each hold, the lowest hold first.
std::vector<const Drive::Leap*> DeepestFromEachHold(std::span<const Drive::Leap> leaps) {
    // The pointers go into the caller's leaps, which must outlive the result. The map orders the
    // holds by name; the sort below orders them by height.
    std::map<std::string, const Drive::Leap*> deepest;
    for (const Drive::Leap& leap : leaps) {
        // Leaves an existing entry alone. With depths of 2, 5 and 5 from one hold, the second leap
        // replaces the first, and the third, being no deeper, changes nothing.
        const auto [found, added] = deepest.try_emplace(leap.hold, &leap);
        if (!added && leap.depth > found->second->depth) found->second = &leap;
    }
    std::vector<const Drive::Leap*> each;
    for (const auto& [hold, leap] : deepest) each.push_back(leap);
    std::ranges::sort(each, {}, [](const Drive::Leap* leap) { return leap->from.y; });
    return each;
}

// Builds the whole report before it prints. The first line is a table row under the stem alone;
// the lines after it begin with the name, which carries the seed.
int MeasureAndPrintFalls(Drive::Driver& driver, const Drive::FallSettings& settings, bool eachMove) {
    const Pelmo::LaunchOptions& launch = driver.options().launch;
    const auto path = Drive::Route::PathIn(driver.options().routesFolder, launch.level, launch.challenge);
    const std::string stem = path.stem();
    // Seeds of one level may be measured side by side.
    const std::string name = fmt::format("{} seed {}", stem, settings.seed);
    try {
        const auto start = std::chrono::steady_clock::now();
        // The route is loaded within the call's arguments, so the time printed includes the
        // loading.
        const Drive::Falls falls = Drive::MeasureFalls(driver, Drive::Route::Load(path), settings);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // This and the leap below may be null. The depth then counts as zero, and the line that
        // would describe it is skipped.
        const Drive::Fall* fall = Drive::Deepest(falls.route);
        const Drive::Leap* leap = Drive::Deepest(falls.leaps);
        // A dash means that the newcomer was not measured; 0.0 means that no jump fell as far as
        // 0.05.
        const std::string newcomer =
            settings.newcomer ? Figures(leap ? leap->depth : 0.0f, Drive::MeanDepth(falls.leaps)) : "-";
        // One block, so that the levels measured side by side do not mix their lines.
        std::string report = fmt::format("| {} | {} | {} | seed {} | {:.0f} s |\n", stem,
                                         Figures(fall ? fall->depth : 0.0f, Drive::MeanDepth(falls.route)), newcomer,
                                         settings.seed, took.count());
        if (fall) report += fmt::format("{}: a miss of the route falls {}\n", name, Drive::Describe(*fall));
        if (leap) report += fmt::format("{}: a newcomer's jump falls {}\n", name, Drive::Describe(*leap));
        if (settings.newcomer) {
            report += fmt::format(
                "{}: a newcomer was put on {} holds, {} of them off the route, of which {} keep it, and "
                "made {} jumps, {} of them past a checkpoint\n",
                name, falls.holds, falls.offRoute, falls.keepers, falls.leaps.size(),
                Drive::PastCheckpoint(falls.leaps).size());
        }
        // Tells every miss that passes a checkpoint, not just the deepest, even without
        // --each-move.
        for (const Drive::Fall* each : Drive::PastCheckpoint(falls.route))
            report += fmt::format("{}: a miss of the route passes a checkpoint: {}\n", name, Drive::Describe(*each));
        for (const Drive::Leap* each : Drive::PastCheckpoint(falls.leaps))
            report += fmt::format("{}: a newcomer's jump passes a checkpoint: {}\n", name, Drive::Describe(*each));
        for (const std::string& hold : falls.unreached)
            report += fmt::format("{}: in sight, but no jump reached {}\n", name, hold);
        if (eachMove) {
            for (const Drive::Fall& each : falls.route) report += fmt::format("{}: {}\n", name, Drive::Describe(each));
            for (const Drive::Leap* each : DeepestFromEachHold(falls.leaps))
                report += fmt::format("{}: a newcomer's jump falls {}\n", name, Drive::Describe(*each));
        }
        // Passed as an argument, because braces in a hold's name would be taken for fields if the
        // report were the format itself.
        fmt::print("{}", report);
        return EXIT_SUCCESS;
    } catch (const Engine::Error& failure) {
        Engine::Log::Error("{}: {}", name, failure.what());
        return EXIT_FAILURE;
    }
}

int ClimbAndPrintAsNewcomer(Drive::Driver& driver, Drive::FirstClimbSettings settings, bool trace) {
    // A fall this deep is told in full.
    constexpr float kWorthTelling = 3.0f;
    constexpr float kScreen = 10.0f;
    const Pelmo::LaunchOptions& launch = driver.options().launch;
    const std::string name = fmt::format("{}.{}", launch.level, Drive::NameOf(launch.challenge));
    settings.trace = trace;
    try {
        const Drive::FirstClimb climb = Drive::ClimbAsNewcomer(driver, settings);
        const Drive::FirstClimbFall* deepest = Drive::Deepest(climb.falls);
        // One fall may count in several figures: one of 12 that ends on the ground past a
        // checkpoint is in all three.
        const auto count = [&](auto&& condition) { return std::ranges::count_if(climb.falls, condition); };
        fmt::print(
            "{}: a first climb with seed {} {} after {} slings and {:.0f} s; {} falls, {} of a screen, {} to "
            "the pool, {} past a checkpoint; deepest {}\n",
            name, settings.seed,
            climb.reachedExit ? "reached the exit" : fmt::format("gave up at {:.1f}", climb.highest), climb.slings,
            climb.seconds, climb.falls.size(),
            count([&](const Drive::FirstClimbFall& fall) { return fall.depth >= kScreen; }),
            count([](const Drive::FirstClimbFall& fall) { return fall.end.footing == Drive::Footing::Ground; }),
            count([](const Drive::FirstClimbFall& fall) { return fall.passed.has_value(); }),
            deepest ? Drive::Describe(*deepest) : "none");
        for (const Drive::FirstClimbFall& fall : climb.falls) {
            // A fall of 3 is told, one of 2 only if it passed a checkpoint.
            if (fall.depth >= kWorthTelling || fall.passed) fmt::print("{}: {}\n", name, Drive::Describe(fall));
        }
        // Giving up throws nothing, so the exit status is what tells a calling program of it.
        return climb.reachedExit ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Engine::Error& failure) {
        Engine::Log::Error("{}: {}", name, failure.what());
        return EXIT_FAILURE;
    }
}

// Reads until the input ends. A command that fails does not stop the script, since RunCommand
// turns the exception into an answer.
int RunScript(Drive::Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        const size_t start = line.find_first_not_of(" \t\r");
        // Blank lines and comments get no answer at all, so a caller that pairs answers with lines
        // must not count them.
        if (start == std::string::npos || line[start] == '#') continue;
        // Flushed each time, because a program at the other end of a pipe may wait for the answer
        // before it sends the next command.
        std::cout << Drive::RunCommand(driver, line) << '\n' << std::flush;
    }
    // Depends on the failure that the application has recorded; a failed command shows only in its
    // answer.
    return Engine::Application::instance().requests().failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

// The try block is the whole body, so it also covers the driver's constructor. The locals, the
// driver included, are destroyed before the handler runs.
int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Plays Pelmo with no display. Each command is answered with a line of JSON.");
    AddOptions(commandLine, options);
    // Returns from main by itself after --help or a parse error. What the checks below throw goes
    // to the handler at the end instead.
    CLI11_PARSE(commandLine, argc, argv);
    if (!options.driver.scenes.empty()) options.driver.start = Drive::DriverOptions::Start::Content;
    if (options.findRoute || options.falls || options.firstClimb) options.driver.draw = false;
    if (options.find.eachMove && !options.findRoute && !options.falls)
        throw CLI::ValidationError("--each-move", "needs --find-route or --falls");
    if (options.missSeed && !options.falls && !options.firstClimb)
        throw CLI::ValidationError("--miss-seed", "needs --falls or --first-climb");

    // Made after the checks, so that a wrong combination of options fails before the game starts,
    // and after the changes to start and draw, which it takes from the options.
    Drive::Driver driver(options.driver);
    if (options.findRoute) return FindAndStoreRoute(driver, options.find, options.keepMoves);
    // Drawn once and kept in the settings, from which it is printed, so that --miss-seed can ask
    // for the same errors again.
    const uint32_t missSeed = options.missSeed.value_or(std::random_device()());
    if (options.firstClimb) {
        options.firstClimbSettings.seed = missSeed;
        return ClimbAndPrintAsNewcomer(driver, options.firstClimbSettings, options.find.trace);
    }
    if (!options.falls) return RunScript(driver);
    const Drive::FallSettings falls{.seed = missSeed, .newcomer = !options.routeOnly};
    return MeasureAndPrintFalls(driver, falls, options.find.eachMove);
} catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
