#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/GameEngineState.h"
#include "game/GameTimer.h"
#include "game/IGameEnvironment.h"

namespace Pelmo::Game {

class AbstractElement;
class IGrabbable;
class Jumper;
class PathRenderer;

namespace Level {
class IThemeProvider;
class LevelData;
}

/// Runs one level: steps its elements and the player, turns the drag into aims and jumps, keeps the clocks and the
/// checkpoint, and reports death and arrival. Whoever owns the scene decides what follows those.
class GameEngine final : public Engine::Component, public IGameEnvironment {
public:
    /// A jump needs a force above this.
    static constexpr float kMinMagnitude = 1.0f;
    /// How long a player that was put back on its checkpoint stays unseen, unless the caller knows better.
    static constexpr float kRevealDelay = 0.5f;

    /// Starts the run. Call it once; `themeProvider` must outlive the run.
    void Setup(std::string levelID, Level::LevelData& level, const Level::IThemeProvider& themeProvider,
               GameSettings* settings, ChallengeType challengeType, bool isIntroLevel);
    /// Restarts from the held checkpoint, if there is one and it is not to be cleared, else from the start.
    /// `clearSpawned` sends the elements back to their pools; `delay` is that of the player's reveal at a checkpoint.
    void ResetEngine(bool clearCheckpoint, bool clearSpawned, float delay = kRevealDelay);
    void TogglePause(bool paused);

    void SetCheckpoint(AbstractElement& checkpoint);
    bool HasCheckpoint() const { return _checkpointState.has_value(); }
    /// The held checkpoint's snapshot, or else one of this moment.
    GameEngineState CaptureState();
    /// Takes the snapshot as the held checkpoint, if it names one, and restarts.
    void RestoreState(const GameEngineState& engineState);

    /// It counts only once the player has grabbed something afterwards.
    void Collect(const std::string& id);
    bool IsCollectPending(std::string_view id) const { return std::ranges::count(_collectPending, id) > 0; }

    /// The impulse for a drag in world units; `delta` is its share of the strongest.
    Engine::Vec2 GetJumpForce(Engine::Vec2 dir, float& delta) const;
    /// The drags that give the weakest and the strongest jump, before the camera's `fixedWorldScale`.
    Engine::Vec2 dragRange() const { return _dragDistanceRange; }

    bool IsSetup() const { return _isSetup; }
    bool IsPaused() const { return _isPaused; }
    bool IsIntro() const { return _isIntro; }
    const std::string& levelID() const { return _levelID; }
    /// Seconds since the first jump.
    float time() const;
    Level::LevelSpawner* spawner() const { return _spawner; }

    ChallengeType challengeType() const override { return _challengeType; }
    float worldTime() const override { return _worldTimer.time(); }
    float worldTimeScaled() const override;
    Player* player() const override { return _player; }
    CameraController* cameraController() const override { return _cameraGame; }
    GameSettings* settings() const override { return _settings; }

    Engine::Event<GameEngine&> EventSetup;
    Engine::Event<GameEngine&> EventComplete;
    Engine::Event<GameEngine&> EventDied;
    /// After every reset, with the checkpoint's id or an empty one.
    Engine::Event<GameEngine&, const std::string&> EventRetry;
    Engine::Event<GameEngine&, const std::string&> EventCheckpoint;
    Engine::Event<GameEngine&, const std::string&> EventCollectable;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Aim();
    void ReleaseAim();
    void CancelAim();
    Engine::Vec2 AimOrigin() const;

    std::optional<Engine::Vec2> RewindToCheckpoint(bool clearSpawned);
    void PlaceOnCheckpoint(float delay);
    void EndRun();
    float CameraY() const;

    void HandlePlayerDead(Player& sender, Engine::SceneObject& killer);
    void HandleReachedExit(Player& sender);
    void HandleGrabbed(Jumper& sender, IGrabbable* point, bool forced);
    Engine::Routine RoutineCheckPending();

    float _jumpForce = 3.0f;
    float _nightmareModeSpeed = 2.0f;
    Engine::Vec2 _dragDistanceRange{0.4f, 4.0f};
    Engine::Curve _forceScalar = Engine::Curve::Linear();  ///< From the drag's place in its range to `delta`.
    Engine::Handle<Player> _player;
    Engine::Handle<CameraController> _cameraGame;
    Engine::Handle<PathRenderer> _pathRenderer;
    Engine::Handle<Level::LevelSpawner> _spawner;
    Engine::Handle<Achievements::GameplayAchievementController> _achievements;

    std::string _levelID;
    ChallengeType _challengeType = ChallengeType::Default;
    Engine::Handle<GameSettings> _settings;
    bool _isSetup = false;
    bool _isPaused = false;
    bool _isIntro = false;
    std::optional<Engine::Vec2> _drag;  ///< While aiming: from the finger to where it came down, in world units.
    GameTimer _gameTimer;
    GameTimer _worldTimer;
    std::optional<GameEngineState> _checkpointState;
    std::vector<std::string> _collectPending;
    Engine::RoutineHandle _routineCheckPending;

    BOOST_DESCRIBE_CLASS(GameEngine, (Component), (), (),
                         (_jumpForce, _nightmareModeSpeed, _dragDistanceRange, _forceScalar, _player, _cameraGame,
                          _pathRenderer, _spawner, _achievements))
};

}
