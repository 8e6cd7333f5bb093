#include "engine/platform/WindowLoop.h"

#include <thread>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace Engine {
namespace {

constexpr int kMouseFinger = -1;
/// How often a window out of sight is asked whether it is back.
constexpr auto kRestingPeriod = std::chrono::milliseconds(100);
/// Some drivers agree to wait for the display and then do not. Frames this much faster than it are slowed by sleeping.
constexpr double kDisplayRateSlack = 1.05;

}

WindowLoop::WindowLoop(Window& window, World& world) : _window(window), _world(world) {}

void WindowLoop::Run() {
    Clock::time_point last = _frameDue = Clock::now();
    while (!Application::instance().requests().quit) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
        FitScreen();
        if (_window.IsOutOfSight()) {
            if (!std::exchange(_resting, true)) BeginRest();
            std::this_thread::sleep_for(kRestingPeriod);
            continue;
        }

        const Clock::time_point now = Clock::now();
        if (std::exchange(_resting, false)) last = EndRest(now);
        _world.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        Present();
    }
    _world.NotifyQuit();
}

// As a phone does with an app in the background, the game stands still while nobody can see it: its clocks, its
// physics and its routines. One frame that takes no time silences the mixer; then only the window's events are read.
void WindowLoop::BeginRest() {
    Graphics::SetDrawingEnabled(false);
    AudioSystem::Get().mixer().SetIsMuted(true);
    _world.RunFrame(0.0);
}

// The world goes on from where it stood, and the first frame back is as long as an ordinary one.
WindowLoop::Clock::time_point WindowLoop::EndRest(Clock::time_point now) {
    Graphics::SetDrawingEnabled(true);
    AudioSystem::Get().mixer().SetIsMuted(false);
    return now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FrameRate()));
}

void WindowLoop::FitScreen() {
    Screen::FitWindow(_window.pixelSize());
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::instance().Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_MOUSEWHEEL:
            Input::instance().PushWheel(ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY) / Vec2(_window.size())),
                                        event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::instance().PushBack();
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetHasFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetHasFocus(false);
            break;
        default: break;
    }
}

// SDL captures the mouse while a button is down, so a drag goes on, and ends, outside the window.
void WindowLoop::HandleMouse(const SDL_Event& event) {
    const Vec2 size = _window.size();
    if (event.type == SDL_MOUSEMOTION) {
        Input::instance().PushMove(ToScreen(Vec2(event.motion.x, event.motion.y) / size), kMouseFinger);
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::instance().PushDown(ToScreen(Vec2(event.button.x, event.button.y) / size), kMouseFinger);
    } else {
        Input::instance().PushUp(kMouseFinger);
    }
}

void WindowLoop::HandleFinger(const SDL_Event& event) {
    const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    const auto finger = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
    if (event.type == SDL_FINGERDOWN) Input::instance().PushDown(position, finger);
    if (event.type == SDL_FINGERMOTION) Input::instance().PushMove(position, finger);
    if (event.type == SDL_FINGERUP) Input::instance().PushUp(finger);
}

void WindowLoop::SetHasFocus(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    _world.NotifyFocus(focused);
    if (focused) return;
    // The releases would go to another window.
    for (const Input::Touch& touch : Input::instance().touches()) Input::instance().PushUp(touch.finger);
}

Vec2 WindowLoop::ToScreen(Vec2 share) const {
    return Vec2(share.x, 1.0f - share.y) * Vec2(_window.pixelSize()) - Vec2(Screen::origin());
}

double WindowLoop::FrameRate() const {
    if (_waitsForDisplay) return kDisplayRateSlack * _window.refreshRate() / _swapInterval;
    return Application::instance().targetFrameRate();
}

void WindowLoop::Present() {
    const Application& application = Application::instance();
    if (std::exchange(_swapInterval, application.vSyncCount()) != application.vSyncCount())
        _waitsForDisplay = _window.SetSwapInterval(_swapInterval) && _swapInterval > 0;

    _window.Present();
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FrameRate()));
    _frameDue = std::max(_frameDue + period, Clock::now());
    std::this_thread::sleep_until(_frameDue);
}

}
