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
    /// Ends the run, so that its files can be read.
    void Stop();

    Drive::Driver& driver() { return _driver.value(); }

    void Step(int frames = 1) { driver().Wait(frames); }
    void StepSeconds(double seconds);
    /// Ends the test as failed, naming the caller's line, when the condition does not come true in time.
    void WaitUntil(const std::function<bool()>& condition, double maxSeconds = 10.0,
                   std::source_location caller = std::source_location::current());

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// For the next start: the size, the seed, the frame rate, the folders, ...
    Drive::DriverOptions options;

private:
    void Start(Drive::DriverOptions::Start start);
    int FramesIn(double seconds) const;

    TempFolder _saveFolder;
    std::vector<std::string> _errors;
    Engine::Log::Redirect _log;
    std::optional<Drive::Driver> _driver;
};

}
