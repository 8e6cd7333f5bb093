/*
 * Runs the game under a driver that is made anew at each start from the options, so a change to
 * them counts from the next start. Times in seconds become whole frames, and waits are therefore
 * measured in game frames. The aimed jumps work out an angle and a strength and hand them to the
 * same touch moves that a test can make directly. Logged errors gather during the run and are
 * reported at the end.
 */
#include "support/Scenario.h"

#include "drive/LiveLevel.h"
#include "drive/route/Climb.h"
#include "drive/route/Launch.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Player.h"

namespace Pelmo::Tests {
namespace {

Game::Level::SpawnSettings& Placement(const Game::GameEngine& engine, const std::string& name) {
    Game::Level::SpawnSettings* placement = engine.spawner()->level()->FindPlacement(name);
    if (!placement) throw Engine::Error("The level has nothing named {}", name);
    return *placement;
}

}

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
    // Ending the run first lets errors logged during its shutdown count too.
    Stop();
    for (size_t i = 0; i < std::min(_errors.size(), kMaxShown); ++i) ADD_FAILURE() << "Logged: " << _errors[i];
}

void Scenario::StartContent(std::vector<std::string> scenes) {
    options.scenes = std::move(scenes);
    Start(DriverOptions::Start::Content);
}

void Scenario::StartApplication() {
    // The options outlive a run, so a level from an earlier start would otherwise still be set.
    options.launch.level.clear();
    Start(DriverOptions::Start::Game);
}

void Scenario::StartLevel(const std::string& level, Game::ChallengeType challenge, const std::string& spawnAt) {
    options.launch.level = level;
    options.launch.challenge = challenge;
    options.launch.spawnAt = spawnAt;
    Start(DriverOptions::Start::Game);
    Drive::WaitUntilReady(driver());
}

void Scenario::Start(DriverOptions::Start start) {
    options.start = start;
    // An optional destroys its old value before it builds the new one, so two runs never overlap.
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

Game::GameEngine& Scenario::engine() const {
    Game::GameEngine* running = Drive::FindRunningLevel();
    if (!running) throw Engine::Error("No level is running");
    return *running;
}

Game::Player& Scenario::player() const {
    return *engine().player();
}

Engine::Vec2 Scenario::PlaceOf(const std::string& name) const {
    return Placement(engine(), name).transform().position();
}

Game::AbstractElement& Scenario::FindElement(const std::string& name) const {
    // Without spawning, so that the lookup does not itself create the element that a test asks
    // about.
    auto* element = engine().spawner()->GetElementForSettings(Placement(engine(), name), /*spawn=*/false);
    if (!element) throw Engine::Error("{} is not spawned", name);
    return *element;
}

void Scenario::Pull(float angle, float strength) {
    Drive::Pull(driver(), angle, strength);
}

void Scenario::Sling(float angle, float strength) {
    Drive::Sling(driver(), angle, strength);
}

void Scenario::SlingAt(Engine::Vec2 point, float flightTime) {
    constexpr float kLoft = 1.15f;
    constexpr float kShortestFlight = 0.6f;
    const auto launch = Drive::Launch::Of(engine());
    // The slowest launch that reaches a point at distance d under gravity g flies for sqrt(2d /
    // g). With d = 5 and g = 10 that is 1 s, lofted to 1.15 s; with d = 1 it is 0.45 s, lofted to
    // 0.51 s and then raised to 0.6 s.
    const float gentlest = std::sqrt(2.0f * glm::distance(point, launch.origin) / glm::length(launch.gravity));
    const float seconds = flightTime > 0.0f ? flightTime : std::max(gentlest * kLoft, kShortestFlight);
    const Engine::Vec2 velocity = launch.VelocityTo(point, seconds);
    // Flights shorter or longer than the gentlest need more speed, so a given time can fail for a
    // point that the default reaches.
    if (glm::length(velocity) > launch.fullSpeed) throw Engine::Error("({}, {}) is out of reach", point.x, point.y);
    const Drive::Move move = launch.MoveFor(velocity);
    Sling(move.angle, move.strength);
}

void Scenario::JumpTo(const std::string& name, std::source_location caller) {
    constexpr double kLongestFlight = 3.0;
    constexpr double kSettleTime = 0.4;
    SlingAt(PlaceOf(name));
    // A hidden player ends the wait as well, so a return does not prove that the hold was caught.
    WaitUntil([&] { return player().CanJump() || player().IsHidden(); }, kLongestFlight, caller);
    StepSeconds(kSettleTime);
}

void Scenario::Climb(const std::function<bool()>& until) {
    Drive::Climb(driver(), until);
}

void Scenario::Press(const std::string& name, std::source_location caller) {
    constexpr double kLongestWait = 15.0;
    WaitUntil([&] { return driver().CanPress(name); }, kLongestWait, caller);
    driver().Press(name);
}

int Scenario::FramesIn(double seconds) const {
    // Rounded to the nearest frame: at 60 frames a second 0.4 s is 24 frames, and 0.005 s is none.
    return Engine::RoundToInt(seconds * options.framesPerSecond);
}

}
