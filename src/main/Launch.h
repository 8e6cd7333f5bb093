#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "game/ChallengeType.h"

namespace CLI {
class App;
}

namespace Pelmo {

/// What `pelmo` and `pelmo-drive` are told on the command line.
struct LaunchOptions {
    static constexpr const char* kProgramName = "pelmo";

    /// Declares the options, which are filled in when the command line is parsed.
    void AddTo(CLI::App& commandLine);

    Engine::Folders folders;  ///< An empty data folder stands for the installed one.
    Engine::Int2 size{0, 0};  ///< Zero leaves the choice to the window.
    std::string level;        ///< Runs this level in the harness, in place of the whole application.
    Game::ChallengeType challenge = Game::ChallengeType::Default;
    std::string spawnAt;
};

/// Gives the current World its folders and opens the built-in bundle. Throws when the data is missing or damaged.
void PrepareWorld(const LaunchOptions& options);

/// Opens every bundle but the levels', for as long as the World lasts: for looking at content without the game.
void OpenSharedBundles();

/// Opens a level's bundle and all that it needs, for as long as the World lasts. Throws when there is no such level.
void OpenLevelBundles(const std::string& level);

/// Starts the application, or the level that the options name, in a prepared World.
void StartGame(const LaunchOptions& options);

}
