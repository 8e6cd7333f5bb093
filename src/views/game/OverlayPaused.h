#pragma once

#include <optional>

#include "model/data/GameStartVO.h"
#include "views/menu/AbstractPanelView.h"

namespace Engine {
class Button;
class Image;
}

namespace Pelmo::Game {
class GameEngine;
}

namespace Pelmo::View {

namespace Components {
class ComponentChallengeContentPanel;
class ComponentChallengePanelHeader;
}

/// The pause panel of a run; shown with its `GameStartVO`. The game stands still for as long as it is open, and beyond
/// that only when it leads to the settings.
class OverlayPaused final : public AbstractPanelView {
private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void OnHideComplete() override;

    void ShowChallenge();
    void SetPaused(bool paused) const;

    void HandleMenuPressed();
    void HandleRestartPressed();
    void HandleResumePressed();
    void HandleSettingsPressed();

    using Content = Engine::Handle<Components::ComponentChallengeContentPanel>;

    Engine::Handle<Components::ComponentChallengePanelHeader> _header;
    Engine::Handle<Engine::Button> _buttonResume;
    Engine::Handle<Engine::Button> _buttonRestart;
    Engine::Handle<Engine::Button> _buttonMenu;
    Engine::Handle<Engine::Button> _buttonSettings;
    Engine::Handle<Engine::Button> _buttonExit;
    Engine::Handle<Engine::Image> _imageFill;
    Content _contentDefault;
    Content _contentTimeTrial;
    Content _contentHardMode;
    Content _contentBonus;
    float _fillAlpha = 0.3f;

    std::optional<Model::Data::GameStartVO> _startVO;
    Engine::Handle<Game::GameEngine> _gameEngine;
    bool _dontResume = false;
    bool _skipHide = false;  ///< A cover will hide it, so it need not animate away.

    BOOST_DESCRIBE_CLASS(OverlayPaused, (AbstractPanelView), (), (),
                         (_header, _contentDefault, _contentTimeTrial, _contentHardMode, _contentBonus, _buttonResume,
                          _buttonRestart, _buttonMenu, _buttonSettings, _buttonExit, _imageFill, _fillAlpha))
};

}
