/*
 * Turns a line of text into calls on the driver, and the outcome into JSON. Run looks the first
 * word up in the table of commands and hands the rest of the stream to that entry's function
 * through Arguments, which throws on words that are missing, malformed or left over. RunCommand
 * catches the failure and adds the state of the game in either case. The help text comes from the
 * same table.
 */
#include "drive/Script.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/Monkey.h"
#include "drive/Report.h"
#include "drive/Tour.h"
#include "drive/route/Climb.h"
#include "engine/data/Files.h"
#include "engine/graphics/Bitmap.h"

namespace Drive {
namespace {

/// The words of a line after the command's name. Taking one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::istringstream& words) : _words(words) {}

    int Count() {
        // Zero passes and -3 throws. So does 2.5: the integer stops at the point, and Last finds
        // .5 left over.
        const int count = Next<int>("a whole number");
        if (count < 0) throw Engine::Error("expected a number that is not negative");
        return Last(count);
    }

    Vec2 Pair() {
        // Read in its own statement, because C++ leaves open in which order a call's arguments are
        // evaluated, and x must come off the stream first.
        const auto x = Next<float>("two numbers");
        return Last(Vec2(x, Next<float>("two numbers")));
    }

    Engine::Vec3 Triple() {
        const auto x = Next<float>("three numbers");
        const auto y = Next<float>("three numbers");
        return Last(Engine::Vec3(x, y, Next<float>("three numbers")));
    }

    /// The rest of the line, which may hold spaces.
    std::string Name() {
        std::string name;
        // Skips the blanks before the name, so a line that holds nothing more fails to read and
        // throws.
        if (!std::getline(_words >> std::ws, name)) throw Engine::Error("expected a name");
        return name.erase(name.find_last_not_of(" \t\r") + 1);
    }

    void None() {
        if (std::string extra; _words >> extra) throw Engine::Error("did not expect \"{}\"", extra);
    }

private:
    template <class T>
    T Next(std::string_view expected) {
        T value{};
        if (!(_words >> value)) throw Engine::Error("expected {}", expected);
        return value;
    }

    template <class T>
    T Last(T value) {
        None();
        return value;
    }

    std::istringstream& _words;
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table must not capture.
    void (*run)(Driver& driver, Arguments& arguments);
};

void SaveShot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Name();
    Engine::WriteFile(file, driver.Shot().ToPng());
}

void SaveTour(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Name();
    Engine::WriteFile(file, Tour(driver).ToPng());
}

// The gesture is a template argument, so that each instance still fits the plain pointer in
// Command.
template <void (*gesture)(Driver&, float, float)>
void Aim(Driver& driver, Arguments& arguments) {
    const Vec2 aim = arguments.Pair();
    gesture(driver, aim.x, aim.y);
}

// Run checks an entry with empty arguments for words left over. Any other entry must read its
// words through Arguments, whose public methods each read to the end of the line.
constexpr Command kCommands[] = {
    {"wait", "N", "runs N frames", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Count()); }},
    {"down", "X Y", "touches, in fractions of the screen from its lower left corner",
     [](Driver& driver, Arguments& arguments) { driver.Down(arguments.Pair()); }},
    {"move", "X Y", "drags", [](Driver& driver, Arguments& arguments) { driver.Move(arguments.Pair()); }},
    {"up", "", "lets go", [](Driver& driver, Arguments&) { driver.Up(); }},
    {"tap", "X Y", "touches and lets go", [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Pair()); }},
    {"back", "", "the back key", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"wheel", "X Y N", "turns the mouse wheel over there by N notches: above zero to see what lies above",
     [](Driver& driver, Arguments& arguments) {
         const Engine::Vec3 wheel = arguments.Triple();
         driver.Wheel({wheel.x, wheel.y}, wheel.z);
     }},
    {"press", "NAME", "taps the visible button or map node of that name",
     [](Driver& driver, Arguments& arguments) { driver.Press(arguments.Name()); }},
    {"pull", "ANGLE STRENGTH", "touches and drags to aim a jump: 90 is straight up, 1 the strongest", Aim<Pull>},
    {"sling", "ANGLE STRENGTH", "pulls and lets go", Aim<Sling>},
    {"climb", "", "plays the level along its stored route, up to the exit",
     [](Driver& driver, Arguments&) { Climb(driver); }},
    {"tour", "FILE", "climbs, and saves a sheet of screenshots along the way", SaveTour},
    {"monkey", "N", "plays at random for about N frames",
     [](Driver& driver, Arguments& arguments) { Monkey(driver).Play(arguments.Count()); }},
    {"shot", "FILE", "runs one frame and saves it as PNG", SaveShot},
    {"state", "", "only answers", [](Driver&, Arguments&) {}},
};

void Run(Driver& driver, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // An empty line leaves the name empty, which matches no entry and throws.
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Engine::Error("there is no such command");

    Arguments arguments(words);
    if (command->arguments.empty()) arguments.None();
    command->run(driver, arguments);
}

}

std::string DescribeCommands() {
    std::string text = "Commands, one a line on the standard input:\n";
    for (const Command& command : kCommands)
        text += fmt::format("  {:<22}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    return text;
}

std::string RunCommand(Driver& driver, const std::string& line) {
    Engine::Json answer{{"ok", true}};
    try {
        Run(driver, line);
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", fmt::format("{}: {}", line, failure.what())}};
    }
    // Taken after the command, failed or not, so the caller sees where a failure left the game.
    answer.update(Report(driver));
    // The line quoted in an error may hold bytes that are not UTF-8, on which dump throws by
    // default; replace writes a substitute character.
    return answer.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

}
