/*
 * Binds the command-line options to the fields of a LaunchOptions, which CLI11 fills while it
 * parses. The bindings refer to that object itself, so it must stay in place until parsing is
 * over.
 */
#include <CLI/CLI.hpp>
#include <regex>

#include "main/Launch.h"

namespace Pelmo {
namespace {

constexpr int kMaxSide = 8192;

// The pattern allows one to four digits with no leading zero, so a side can't be 0 or overflow
// stoi. 9999x100 fits the pattern but is refused by the limit of 8192.
Engine::Int2 ParseSize(const std::string& text) {
    std::smatch sides;
    const bool matches = std::regex_match(text, sides, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})"));
    // Without a match there are no sides to read, and stoi would throw on the empty text.
    const Engine::Int2 size = matches ? Engine::Int2(std::stoi(sides[1]), std::stoi(sides[2])) : Engine::Int2();
    if (!matches || size.x > kMaxSide || size.y > kMaxSide)
        throw CLI::ValidationError("--size", fmt::format("expected WxH such as 540x960, each at most {}", kMaxSide));
    return size;
}

}

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", PELMO_VERSION);
    commandLine.add_option("--save-dir", folders.save, "Where progress and options are kept")->type_name("DIR");
    commandLine.add_option("--data-dir", folders.data, "The baked content")->type_name("DIR");
    commandLine.add_option("--services-dir", folders.services, "Keeps achievements, leaderboards and the cloud there")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The size of the window")
        ->type_name("WxH");
    CLI::Option* harness = commandLine.add_option("--level", level, "Plays one level by itself")->type_name("NAME");
    commandLine
        .add_flag_callback(
            "--nightmare", [this] { challenge = Game::ChallengeType::Nightmare; },
            "Plays it in the Nightmare challenge")
        ->needs(harness);
    // CLI11 rejects this option when --level isn't given with it.
    commandLine
        .add_option("--spawn-at", spawnAt, "Starts at the hold of this id or name, with the doors below it open")
        ->type_name("ID")
        ->needs(harness);
}

}
