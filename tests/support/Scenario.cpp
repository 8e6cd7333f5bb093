#include "support/Scenario.h"

namespace Pelmo::Tests {

using Drive::DriverOptions;

Scenario::Scenario()
    : _log([this](Engine::Log::Level level, std::string_view message) {
          if (level == Engine::Log::Level::Error) _errors.emplace_back(message);
      }) {
    options.draw = false;
    options.launch.folders.save = _saveFolder.path();
}

Scenario::~Scenario() {
    constexpr size_t kMaxShown = 10;
    Stop();
    for (size_t i = 0; i < std::min(_errors.size(), kMaxShown); ++i) ADD_FAILURE() << "Logged: " << _errors[i];
}

void Scenario::StartContent(std::vector<std::string> scenes) {
    options.scenes = std::move(scenes);
    Start(DriverOptions::Start::Content);
}

void Scenario::StartApplication() {
    options.launch.level.clear();
    Start(DriverOptions::Start::Game);
}

void Scenario::Start(DriverOptions::Start start) {
    options.start = start;
    _driver.emplace(options);
}

void Scenario::Stop() {
    _driver.reset();
}

void Scenario::StepSeconds(double seconds) {
    Step(FramesIn(seconds));
}

void Scenario::WaitUntil(const std::function<bool()>& condition, double maxSeconds, std::source_location caller) {
    if (driver().WaitUntil(condition, FramesIn(maxSeconds))) return;
    throw Engine::Error("{}:{}: still waiting after {} s", caller.file_name(), caller.line(), maxSeconds);
}

int Scenario::FramesIn(double seconds) const {
    return Engine::RoundToInt(seconds * options.framesPerSecond);
}

}
