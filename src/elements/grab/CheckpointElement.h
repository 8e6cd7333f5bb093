#pragma once

#include <vector>

#include "elements/grab/SingleGrabbable.h"
#include "game/camera/ICameraState.h"
#include "game/level/AbstractElement.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {
class Player;
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

class CameraBlendElement;

/// A bubble with a bud on it. The player's first grab makes it flower and takes a snapshot of the run, which from then
/// on restarts here, framed as the camera was at that moment. In Nightmare it is an unseen plain hold.
class CheckpointElement final : public AbstractElement,
                                public SingleGrabbable,
                                public ICameraState,
                                public IRequiresUpdate,
                                public IStateProvider {
public:
    struct CheckpointState {
        bool active = false;
        float cameraZoom = 5.0f;
        float cameraXOffset = 0.0f;
        float cameraYOffset = 0.0f;

        BOOST_DESCRIBE_CLASS(CheckpointState, (), (active, cameraZoom, cameraXOffset, cameraYOffset), (), ())
    };

    bool IsActive() const { return _state.active; }
    /// Whether it was already active when a jumper last entered it.
    bool WasActive() const { return _wasActive; }
    /// For a player that is put here by a restart, which does not go through `OnEnter`.
    void SetAttached(Player& player);

    bool CanRemove() const override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

    Engine::RigidBody* rigidBody() const override { return _rigidBody; }
    /// It takes everyone, held or not.
    bool OnEnter(Jumper& jumper) override;
    void OnExit(Jumper& jumper) override;

    float zoom() const override { return _state.cameraZoom; }
    bool IsXLocked() const override { return true; }
    float xPosition() const override { return _state.cameraXOffset; }
    float yOffset() const override { return _state.cameraYOffset; }
    void ChangeYOffset(float target, float replace) override;

    void Step(float deltaTime, float maxY) override;
    void SetState(const State& state) override;
    State GetState() const override { return _state; }

private:
    void OnSpawn() override;
    void OnDisable() override;
    bool IsNightmare() const;
    void Activate();
    void PlayParticles();
    void PlayBubble(std::string_view clip, Engine::Vec2 towards);
    void HoldStretch(float amount);

    Engine::Handle<Engine::SkeletonAnimation> _animation;      ///< The bubble.
    Engine::Handle<Engine::SkeletonAnimation> _animationSeed;  ///< The stem.
    std::vector<Engine::Handle<ThemeRenderer>> _themeRenderers;
    Engine::Handle<AnimationController> _particles;
    float _particleAnimationOffset = 0.9f;  ///< Seconds before the stem has finished flowering.
    Level::ElementReference _cameraTarget;  ///< A camera strip whose framing is recorded instead of the camera's.
    float _cameraSample = 1.0f;             ///< How far along that strip.

    CheckpointState _state;
    bool _wasActive = false;
    float _lastPull = 0.0f;
    Engine::Handle<Engine::RigidBody> _rigidBody;
    Engine::Handle<Player> _attachedPlayer;
    Engine::Handle<CameraBlendElement> _cameraStateTarget;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _cameraTarget, _cameraSample)
    BOOST_DESCRIBE_CLASS(CheckpointElement, (AbstractElement), (), (),
                         (_animation, _animationSeed, _themeRenderers, _particles, _particleAnimationOffset))
};

}
