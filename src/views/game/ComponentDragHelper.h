#pragma once

#include <optional>

#include "engine/scene/Transform.h"
#include "model/data/GameStartVO.h"

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {
class CameraController;
class Player;
}

namespace Pelmo::View::Components {

/// Tells a player who drags from the creature itself, and runs out of screen, that a drag may start anywhere. It shows
/// at most once.
class ComponentDragHelper final : public Engine::Component {
public:
    enum class State { Showing, Shown, Hiding, Hidden };

    void Setup(const Model::Data::GameStartVO& startVO, Game::Player* player, Game::CameraController* camera);
    State state() const { return _state; }

    /// Once a frame; it does nothing until it is set up.
    void Step();
    /// Only once it has been there long enough to be read.
    void Hide();

private:
    void OnWake() override;

    bool IsValid() const;
    bool IsCrampedByAnEdge() const;
    Engine::Routine RoutineShow();
    Engine::Routine RoutineHide();

    Engine::Handle<AnimationController> _animation;

    std::optional<Model::Data::GameStartVO> _startVO;
    Engine::Handle<Game::Player> _player;
    Engine::Handle<Game::CameraController> _camera;
    double _showTime = 0.0;  ///< Real time.
    State _state = State::Hidden;
    bool _hasSeenPrompt = false;

    BOOST_DESCRIBE_CLASS(ComponentDragHelper, (Engine::Component), (), (), (_animation))
};

}
