/*
 * Parses the command line, plays the game and turns a failure into a dialog and an exit code. Play
 * builds the window, the World and the devices in that order, prepares the content, and runs the
 * loop until it ends. Exceptions and failures that the loop leaves behind both come back as text,
 * and empty text means success.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "main/Launch.h"
#include "main/ProgramIcon.h"

namespace {

constexpr const char* kTitle = "Pelmo";
constexpr int kMaxWorkers = 3;

/// Answers why the game had to stop, which it has logged; nothing after an ordinary end.
std::string Play(Pelmo::LaunchOptions options) try {
    if (options.folders.save.empty()) options.folders.save = Engine::Device::SaveFolder(options.kProgramName);

    Engine::Window window({.title = kTitle, .size = options.size});
    // hardware_concurrency may answer 0, which gives -1 here and is clamped to no workers. Two
    // cores give one worker, eight give the limit of three.
    const int spareCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    Engine::World world({.workerCount = std::clamp(spareCores, 0, kMaxWorkers)});
    Engine::Application::instance().AttachWindow(window);
    Engine::Screen::FitWindow(window.pixelSize());
    Engine::Graphics::AttachDevice();
    Engine::AudioSystem::Get().OpenDevice();

    Pelmo::PrepareWorld(options);
    // The data folder is known only after PrepareWorld, which may have filled in the default.
    window.SetIcon(Engine::Application::instance().folders().data / Pelmo::ProgramIcon::kFile);
    Pelmo::StartGame(options);
    Engine::WindowLoop(window, world).Run();
    return Engine::Application::instance().requests().failure;
} catch (const std::exception& failure) {
    // The window and the World are already destroyed when this handler runs.
    Engine::Log::Error("{}", failure.what());
    return failure.what();
}

}

int main(int argc, char** argv) {
    Pelmo::LaunchOptions options;
    CLI::App commandLine("Pelmo: drag, let go, and climb.");
    options.AddTo(commandLine);
    // On a parse error, or after printing help or the version, this macro returns from main by
    // itself.
    CLI11_PARSE(commandLine, argc, argv);

    const std::string failure = Play(options);
    if (failure.empty()) return EXIT_SUCCESS;
    Engine::Device::ShowDialog(kTitle, "Pelmo cannot go on.\n\n" + failure, /*isError=*/true);
    return EXIT_FAILURE;
}
