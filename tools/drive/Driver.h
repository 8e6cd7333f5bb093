#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "main/Launch.h"

namespace Engine {
class Bitmap;
class Window;
}

namespace Drive {

using Engine::Vec2;

struct DriverOptions {
    enum class Start {
        Game,     ///< The whole application, or the level that `launch` names.
        Content,  ///< Opens the shared bundles and loads `scenes`, and runs nothing else.
    };

    Pelmo::LaunchOptions launch;  ///< Without a save folder nothing is kept.
    Start start = Start::Game;
    std::vector<std::string> scenes;
    int seed = 0;
    bool draw = true;  ///< When off, only the frames of screenshots are drawn.
    int framesPerSecond = 60;
    int workerCount = 0;
    std::string locale;
    std::filesystem::path wavFile;       ///< Records the mix.
    std::filesystem::path routesFolder;  ///< Empty for that of the repository in which the program was built.
};

/// Plays the real game with no display, on a fixed clock, and only as a finger would. Touches are in fractions of the
/// screen from its lower left corner. Each runs the frame in which the game sees it.
class Driver {
public:
    /// Throws when the game cannot start.
    explicit Driver(DriverOptions options);
    ~Driver();

    const DriverOptions& options() const { return _options; }
    int frame() const { return _frame; }
    /// Logged since the start.
    int errorCount() const;

    /// Throws when the game has had to stop.
    void Wait(int frames);
    /// One frame of any length.
    void RunFrame(double seconds);
    /// Tests before each frame. False when the condition still fails after that many.
    bool WaitUntil(const std::function<bool()>& condition, int maxFrames);

    void Down(Vec2 at);
    void Move(Vec2 to);
    void Up();
    void Tap(Vec2 at);
    void Back();
    /// Notches above zero turn the mouse wheel away from the user.
    void Wheel(Vec2 at, float notches);
    /// Taps the visible button or map node of that name. Throws when it is hidden or covered.
    void Press(std::string_view name);
    bool CanPress(std::string_view name) const;

    /// Runs one frame and answers its picture.
    Engine::Bitmap Shot();
    void SetDrawing(bool draw);

    /// Raised after each frame.
    Engine::Event<> EventFrame;

private:
    DriverOptions _options;
    int _errorsAtStart;
    int _frame = 0;
    std::unique_ptr<Engine::Window> _window;
    Engine::World _world;
};

}
