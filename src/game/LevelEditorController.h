#pragma once

#include <string>

#include "engine/scene/Transform.h"
#include "game/ChallengeType.h"
#include "game/camera/ICameraState.h"
#include "game/level/IThemeProvider.h"

namespace Pelmo::Game {
class GameDisplay;
class GameEngine;
class Player;
}

namespace Pelmo::Game::Level {

class LevelData;
class LevelSpawner;

/// The level harness: it runs one level in the level scene with no views and no saves, and restarts it after every
/// death and every exit. It stays out of the way when the application is there, or when it has been given no level.
/// A run that starts at a chosen hold is framed by it, and finds the doors below open.
class LevelEditorController final : public Engine::Component, public ICameraState, public IThemeProvider {
public:
    /// Call it in the frame in which the scene is loaded. `spawnAt` is a placement's id or name, or empty.
    void Configure(LevelData& level, ChallengeType challenge, std::string spawnAt);
    /// From the held checkpoint, else from the chosen hold, else from the start.
    void StartGame();

    float zoom() const override { return _spawnZoom; }
    bool IsXLocked() const override { return true; }
    float xPosition() const override { return _spawnXOffset; }
    float yOffset() const override;

    /// The level's themes as a run wears them: the challenge's variants, colour-blind while the option is on.
    LevelTheme* GetThemeAtY(float y) const override;
    LevelTheme* GetThemeAt(int index) const override;
    int GetThemeCount() const override;
    std::vector<float> GetAllThemePositions() const override;

private:
    void OnStart() override;

    Engine::Routine RoutineLoad();
    void SetUpLevel();
    /// As whoever climbed to the chosen hold would have left them.
    void OpenDoorsBelow(float height);
    void HandleDied(GameEngine& sender);
    void HandleComplete(GameEngine& sender);
    Engine::Routine RoutineExit();

    Engine::Handle<LevelData> levelTest;
    ChallengeType _challenge = ChallengeType::Default;
    std::string _spawnAtElement;
    float _spawnZoom = 5.0f;
    float _spawnXOffset = 0.0f;
    Engine::Handle<Player> _player;
    Engine::Handle<GameEngine> _engine;
    Engine::Handle<GameDisplay> _display;
    Engine::Handle<LevelSpawner> _spawner;

    Engine::RoutineHandle _restart;

    BOOST_DESCRIBE_CLASS(LevelEditorController, (Component), (), (),
                         (levelTest, _challenge, _spawnAtElement, _spawnZoom, _spawnXOffset, _player, _engine, _display,
                          _spawner))
};

}
