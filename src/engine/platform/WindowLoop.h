#pragma once

#include <chrono>

#include "engine/core/Math.h"

union SDL_Event;

namespace Engine {

class Window;
class World;

/// Runs a world in a window at the pace that `Application` asks for, and not at all while the window is out of sight.
/// The mouse becomes one more finger of `Input`, and Escape the back key.
class WindowLoop {
public:
    WindowLoop(Window& window, World& world);

    /// Returns once the window is closed or the application quits.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void BeginRest();
    /// Answers when the last frame would have been.
    Clock::time_point EndRest(Clock::time_point now);
    void FitScreen();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetHasFocus(bool focused);
    /// From a share of the window, counted from its top left corner, to pixels of the game's screen.
    Vec2 ToScreen(Vec2 share) const;
    double FrameRate() const;
    void Present();

    Window& _window;
    World& _world;
    bool _focused = true;
    bool _resting = false;
    int _swapInterval = -1;
    bool _waitsForDisplay = false;
    Clock::time_point _frameDue;
};

}
