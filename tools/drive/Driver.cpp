/*
 * Runs the game frame by frame under program control. Input methods queue an event and then run a
 * frame, so the game has handled it when they return; all frames pass through RunFrame. Positions
 * arrive as fractions of the screen and are scaled to its current size.
 */
#include "drive/Driver.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"

namespace Drive {
namespace {

using Engine::Input;
namespace Graphics = Engine::Graphics;
namespace Screen = Engine::Screen;

constexpr Engine::Int2 kUsualSize{540, 960};

// Climbs from the executable until a folder contains "routes": /a/build/drive finds /a/routes. At
// the root it stops and returns /routes, whether or not that exists.
std::filesystem::path NearestRoutesFolder() {
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe");
    while (folder.has_relative_path() && !is_directory(folder / "routes")) folder = folder.parent_path();
    return folder / "routes";
}

}

// Members are initialised in the order of their declaration, so errors are counted before the
// world is built and those from its start are included. Size, drawing, seed and locale are settled
// before PrepareWorld.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)),
      _errorsAtStart(Engine::Log::errorCount()),
      _world({.workerCount = _options.workerCount}) {
    if (_options.launch.size.x <= 0) _options.launch.size = kUsualSize;
    if (_options.routesFolder.empty()) _options.routesFolder = NearestRoutesFolder();
    Screen::FitWindow(_options.launch.size);
    SetDrawing(_options.draw);
    Engine::Random::Seed(_options.seed);
    Engine::Application::instance().setLocale(_options.locale);
    if (!_options.wavFile.empty()) Engine::AudioSystem::Get().RecordTo(_options.wavFile);

    Pelmo::PrepareWorld(_options.launch);
    if (_options.start == DriverOptions::Start::Game) {
        Pelmo::StartGame(_options.launch);
        return;
    }
    Pelmo::OpenSharedBundles();
    for (const std::string& scene : _options.scenes) Engine::Scenes::instance().Load(scene);
}

// Defined here because the header just declares Window, and unique_ptr needs the full type to
// delete it.
Driver::~Driver() = default;

int Driver::errorCount() const {
    return Engine::Log::errorCount() - _errorsAtStart;
}

void Driver::Wait(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(1.0 / _options.framesPerSecond);
}

void Driver::RunFrame(double seconds) {
    const auto& requests = Engine::Application::instance().requests();
    // Checked before the frame, so a failure that arises during one frame is thrown by the next
    // call.
    if (!requests.failure.empty()) throw Engine::Error("The game has stopped: {}", requests.failure);
    _world.RunFrame(seconds);
    ++_frame;
    EventFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, int maxFrames) {
    // With a limit of 2 the condition is tested three times, around two frames. A limit of 0 tests
    // once and runs nothing.
    for (int waited = 0; !condition(); ++waited) {
        if (waited >= maxFrames) return false;
        Wait(1);
    }
    return true;
}

void Driver::Down(Vec2 at) {
    Input::instance().PushDown(at * Screen::size());
    Wait(1);
}

void Driver::Move(Vec2 to) {
    Input::instance().PushMove(to * Screen::size());
    Wait(1);
}

void Driver::Up() {
    Input::instance().PushUp();
    Wait(1);
}

void Driver::Tap(Vec2 at) {
    Down(at);
    Up();
}

void Driver::Back() {
    Input::instance().PushBack();
    Wait(1);
}

void Driver::Wheel(Vec2 at, float notches) {
    Input::instance().PushWheel(at * Screen::size(), notches);
    Wait(1);
}

void Driver::Press(std::string_view name) {
    const std::vector<Engine::PressTarget> targets = Engine::Interface::instance().FindPressTargets();
    const auto target = std::ranges::find(targets, name, &Engine::PressTarget::name);
    if (target == targets.end()) throw Engine::Error("\"{}\" is hidden, covered or not there", name);
    // Targets are in pixels, while Tap takes fractions and multiplies by the size again.
    Tap(target->position / Screen::size());
}

bool Driver::CanPress(std::string_view name) const {
    return std::ranges::count(Engine::Interface::instance().FindPressTargets(), name, &Engine::PressTarget::name) > 0;
}

Engine::Bitmap Driver::Shot() {
    const bool wasDrawing = _options.draw;
    SetDrawing(true);
    // The frame has to run after drawing is switched on, so that there is a new picture to read.
    Wait(1);
    Engine::Bitmap picture = Graphics::ReadScreen();
    SetDrawing(wasDrawing);
    return picture;
}

void Driver::SetDrawing(bool draw) {
    _options.draw = draw;
    Graphics::SetDrawingEnabled(draw);
    // The window is made when drawing is first wanted and then kept, so a run that never draws has
    // none.
    if (!draw || _window) return;
    _window = std::make_unique<Engine::Window>(Engine::Window::Options{.size = _options.launch.size, .headless = true});
    Graphics::AttachDevice();
}

}
