#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/route/Falls.h"
#include "drive/route/FindRoute.h"
#include "engine/core/Log.h"

namespace {

struct Options {
    Drive::DriverOptions driver;
    Drive::FindSettings find;
    bool findRoute = false;
    bool falls = false;
};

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
    commandLine.add_flag("--trace", options.find.trace, "Logs every move that it tries")->needs("--find-route");
    commandLine
        .add_flag("--falls", options.falls, "Measures how far a near miss of each move of the stored route falls")
        ->needs("--level")
        ->excludes("--find-route");
    commandLine
        .add_flag("--each-move", options.find.eachMove,
                  "Logs the margins, or with --falls the deepest fall, of every move of the route")
        ->excludes("--quick");
    commandLine.add_option("--patience", options.find.patience, "Rehearsals without progress before it gives up")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.footer(Drive::DescribeCommands());
}

int FindAndStoreRoute(Drive::Driver& driver, const Drive::FindSettings& settings) {
    const Pelmo::LaunchOptions& launch = driver.options().launch;
    const auto path = Drive::Route::PathIn(driver.options().routesFolder, launch.level, launch.challenge);
    const std::string name = path.stem();
    try {
        const Drive::Route route = Drive::FindRoute(driver, settings);
        route.Save(path);
        const auto [angle, strength, window] = route.margins;
        const std::string margins = fmt::format("{} degrees, {}% of strength, {} s", angle, strength, window);
        fmt::print("{}: {} moves, {:.1f} s; margins {}\n", name, route.steps.size(), route.seconds,
                   settings.quick ? "not measured" : margins);
        for (const std::string& fault : route.faults) fmt::print("{}: {}\n", name, fault);
        return EXIT_SUCCESS;
    } catch (const Engine::Error& failure) {
        Engine::Log::Error("{}: {}", name, failure.what());
        return EXIT_FAILURE;
    }
}

int MeasureAndPrintFalls(Drive::Driver& driver, bool eachMove) {
    // Less than is printed.
    constexpr float kLeast = 0.05f;
    const Pelmo::LaunchOptions& launch = driver.options().launch;
    const auto path = Drive::Route::PathIn(driver.options().routesFolder, launch.level, launch.challenge);
    const std::string name = path.stem();
    try {
        const std::vector<Drive::Fall> falls = Drive::MeasureFalls(driver, Drive::Route::Load(path));
        const auto deepest = std::ranges::max_element(falls, {}, &Drive::Fall::depth);
        if (deepest == falls.end() || deepest->depth < kLeast) {
            fmt::print("{}: no near miss loses height\n", name);
        } else {
            float mean = 0.0f;
            for (const Drive::Fall& fall : falls) mean += fall.meanDepth / float(falls.size());
            fmt::print("{}: deepest fall {}; a near miss loses {:.1f} on average\n", name, Drive::Describe(*deepest),
                       mean);
        }
        for (const Drive::Fall& fall : falls) {
            if (eachMove && fall.depth >= kLeast) fmt::print("{}: {}\n", name, Drive::Describe(fall));
        }
        return EXIT_SUCCESS;
    } catch (const Engine::Error& failure) {
        Engine::Log::Error("{}: {}", name, failure.what());
        return EXIT_FAILURE;
    }
}

int RunScript(Drive::Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::cout << Drive::RunCommand(driver, line) << '\n' << std::flush;
    }
    return Engine::Application::instance().requests().failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Plays Pelmo with no display. Each command is answered with a line of JSON.");
    AddOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    if (!options.driver.scenes.empty()) options.driver.start = Drive::DriverOptions::Start::Content;
    if (options.findRoute || options.falls) options.driver.draw = false;
    if (options.find.eachMove && !options.findRoute && !options.falls)
        throw CLI::ValidationError("--each-move", "needs --find-route or --falls");

    Drive::Driver driver(options.driver);
    if (options.findRoute) return FindAndStoreRoute(driver, options.find);
    return options.falls ? MeasureAndPrintFalls(driver, options.find.eachMove) : RunScript(driver);
} catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
