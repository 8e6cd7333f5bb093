#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) try {
    Drive::DriverOptions options;
    bool noDraw = false;

    CLI::App commandLine("Plays Pelmo with no display. Each command is answered with a line of JSON.");
    options.launch.AddTo(commandLine);
    commandLine.add_option("--seed", options.seed, "Seeds the game's random numbers")->type_name("N");
    commandLine.add_option("--wav", options.wavFile, "Records the mix")->type_name("FILE");
    commandLine.add_flag("--no-draw", noDraw, "Draws only the frames of screenshots");
    commandLine.add_option("--locale", options.locale, "The device's language, such as pt_BR")->type_name("CODE");
    commandLine.add_option("--scene", options.scenes, "Shows these scenes by themselves, in place of the game")
        ->type_name("NAME")
        ->excludes("--level");
    commandLine.footer(Drive::DescribeCommands());
    CLI11_PARSE(commandLine, argc, argv);
    options.draw = !noDraw;
    if (!options.scenes.empty()) options.start = Drive::DriverOptions::Start::Content;

    Drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::cout << Drive::RunCommand(driver, line) << '\n' << std::flush;
    }
    return Engine::Application::instance().requests().failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
