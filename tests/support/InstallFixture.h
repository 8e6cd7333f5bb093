#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Application.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {

/// Installs of the game that go through the real start-up, with no screen and a small catalogue of their own: the main
/// levels "L0" to "L6" and the bonus level "B0". A challenge's id is its level's and its type: "L1-Time".
/// A logged error that the test has not taken fails it.
class InstallFixture : public testing::Test {
protected:
    static constexpr int kTimeLimit = 30000;

    ~InstallFixture() override;

    /// Closes the running install, if any, and opens the one of this name up to its first frame.
    void Open(const std::string& install = "phone");
    /// The same, then waits for the start-up and for the services to answer.
    void Start(const std::string& install = "phone");
    void Close();
    void Step(int frames = 1);

    /// Plays one run from its start to its end.
    Model::Data::GameResultVO Play(std::string_view challengeID, int milliseconds, bool reachedExit = true);
    static const Model::Data::LevelVO& Level(std::string_view id);
    static const Model::Data::ChallengeVO& Challenge(std::string_view id);
    static Model::GameProgressController& Progress() { return *Model::GameProgressController::instance(); }

    /// A text in the preference store of an install that is closed.
    void Store(const std::string& key, const std::string& text, const std::string& install = "phone") const;
    std::string Stored(const std::string& key, const std::string& install = "phone") const;
    std::vector<std::string> TakeErrors();

    TempFolder root;
    Engine::Folders folders;     ///< For the next start. `Open` sets the save folder.
    std::string extraLevels;     ///< Names that are put at the end of the main levels, each after a comma.
    bool withChallenges = true;  ///< When off, the catalogue has no time trials and no Nightmares.

private:
    void AddCatalogue();

    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    Engine::Log::Redirect _redirect{[this](Engine::Log::Level level, std::string_view message) {
        const std::lock_guard lock(_errorsMutex);
        if (level == Engine::Log::Level::Error) _errors.emplace_back(message);
    }};
    std::optional<Engine::World> _world;
    std::optional<TextAssets> _assets;
};

}
