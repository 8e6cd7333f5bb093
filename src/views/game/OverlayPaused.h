#pragma once

#include <optional>

#include "framework/view/AbstractView.h"
#include "model/data/GameStartVO.h"

namespace Engine {
class Button;
class Image;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {
class GameEngine;
}

namespace Pelmo::View {

/// The pause panel of a run; shown with its `GameStartVO`. The game stands still for as long as it is open, and beyond
/// that only when it leads to the settings.
class OverlayPaused final : public Kavu::View::AbstractView {
private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void OnHideComplete() override;

    void ShowChallenge();
    Engine::Routine RoutineShow();
    Engine::Routine RoutineHide();
    void SetPaused(bool paused) const;

    void HandleMenuPressed();
    void HandleRestartPressed();
    void HandleResumePressed();
    void HandleSettingsPressed();

    Engine::Handle<Engine::Button> _buttonResume;
    Engine::Handle<Engine::Button> _buttonRestart;
    Engine::Handle<Engine::Button> _buttonMenu;
    Engine::Handle<Engine::Button> _buttonSettings;
    Engine::Handle<Engine::Button> _buttonExit;
    Engine::Handle<Engine::Image> _imageFill;
    float _fillAlpha = 0.3f;

    std::optional<Model::Data::GameStartVO> _startVO;
    Engine::Handle<Game::GameEngine> _gameEngine;
    Engine::Handle<AnimationController> _animation;
    bool _dontResume = false;
    bool _skipHide = false;  ///< A cover will hide it, so it need not animate away.

    BOOST_DESCRIBE_CLASS(OverlayPaused, (Kavu::View::AbstractView), (), (),
                         (_buttonResume, _buttonRestart, _buttonMenu, _buttonSettings, _buttonExit, _imageFill,
                          _fillAlpha))
};

}
