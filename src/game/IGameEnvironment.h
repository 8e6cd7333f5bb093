#pragma once

#include "game/ChallengeType.h"

namespace Pelmo::Game {

class CameraController;
class GameSettings;
class Player;

/// What an element may ask of the running level, or of the map, which has no player and no settings.
class IGameEnvironment {
public:
    virtual ChallengeType challengeType() const = 0;
    /// Game seconds that drive moving elements. A reset winds them back to the start, or to the checkpoint's moment.
    virtual float worldTime() const = 0;
    /// The same, but faster in the `Nightmare` challenge.
    virtual float worldTimeScaled() const = 0;
    virtual Player* player() const = 0;
    virtual CameraController* cameraController() const = 0;
    virtual GameSettings* settings() const = 0;

protected:
    ~IGameEnvironment() = default;
};

/// An environment that answers what it was told, for tools and tests that have no running level.
class DefaultGameEnvironment final : public IGameEnvironment {
public:
    ChallengeType challengeType() const override { return _challengeType; }
    void setChallengeType(ChallengeType type) { _challengeType = type; }
    float worldTime() const override { return _worldTime; }
    void setWorldTime(float time) { _worldTime = time; }
    float worldTimeScaled() const override { return _worldTime; }
    Player* player() const override { return _player; }
    void setPlayer(Player* player) { _player = player; }
    CameraController* cameraController() const override { return _cameraController; }
    void setCameraController(CameraController* camera) { _cameraController = camera; }
    GameSettings* settings() const override { return _settings; }
    void setSettings(GameSettings* settings) { _settings = settings; }

private:
    ChallengeType _challengeType = ChallengeType::Default;
    float _worldTime = 0.0f;
    Player* _player = nullptr;
    CameraController* _cameraController = nullptr;
    GameSettings* _settings = nullptr;
};

}
