#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace Pelmo::Game {
class AbstractElement;
class GameEngine;
class Player;
}

namespace Pelmo::Tests {

/// A test that plays the real game, with the baked content, by touch: start, step, wait until, expect. It draws
/// nothing but screenshots, keeps saves in a folder of its own, and fails on any logged error that it has not taken.
class Scenario : public testing::Test {
protected:
    Scenario();
    ~Scenario() override;

    /// Each of these ends the run before it, if any, but keeps the save folder: as closing and opening the game does.
    /// Opens the shared bundles and loads these scenes, and runs nothing else.
    void StartContent(std::vector<std::string> scenes = {});
    /// The whole application, from its first frame.
    void StartApplication();
    /// One level in the harness, up to the frame in which the creature is ready: in the pool, or on the hold whose
    /// name or id is `spawnAt`.
    void StartLevel(const std::string& level, Game::ChallengeType challenge = Game::ChallengeType::Default,
                    const std::string& spawnAt = {});
    void StartLevelAt(const std::string& level, const std::string& spawnAt) {
        StartLevel(level, Game::ChallengeType::Default, spawnAt);
    }
    /// Ends the run, so that its files can be read.
    void Stop();

    Drive::Driver& driver() { return _driver.value(); }

    void Step(int frames = 1) { driver().Wait(frames); }
    void StepSeconds(double seconds);
    /// Ends the test as failed, naming the caller's line, when the condition does not come true in time.
    void WaitUntil(const std::function<bool()>& condition, double maxSeconds = 10.0,
                   std::source_location caller = std::source_location::current());

    /// These throw outside a run.
    Game::GameEngine& engine() const;
    Game::Player& player() const;
    /// Where the level places the element of that name.
    Engine::Vec2 PlaceOf(const std::string& name) const;
    /// The spawned element of that name or id. Throws when there is none of that class.
    template <class T>
    T& Element(const std::string& name) const {
        return dynamic_cast<T&>(FindElement(name));
    }

    /// Aims a jump by touch and keeps the finger down: 90 degrees is straight up, 1 the full strength.
    void Pull(float angle, float strength);
    /// Pulls and lets go.
    void Sling(float angle, float strength);
    /// Slings on the arc that, left alone, passes the point after `flightTime` seconds; by default on the gentlest
    /// one, made a little higher. Throws when it is out of reach.
    void SlingAt(Engine::Vec2 point, float flightTime = 0.0f);
    /// Slings at the hold of that name, and waits until the creature hangs somewhere and has settled.
    void JumpTo(const std::string& name, std::source_location caller = std::source_location::current());
    /// Plays the stored route up to the exit, or until a move has made the condition true.
    void Climb(const std::function<bool()>& until = {});
    /// Waits until the button or map node can be pressed, and presses it.
    void Press(const std::string& name, std::source_location caller = std::source_location::current());

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// For the next start: the size, the seed, the frame rate, the folders, ...
    Drive::DriverOptions options;

private:
    void Start(Drive::DriverOptions::Start start);
    Game::AbstractElement& FindElement(const std::string& name) const;
    int FramesIn(double seconds) const;

    TempFolder _saveFolder;
    std::vector<std::string> _errors;
    Engine::Log::Redirect _log;
    std::optional<Drive::Driver> _driver;
};

}
