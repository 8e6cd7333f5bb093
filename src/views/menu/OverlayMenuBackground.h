#pragma once

#include "views/menu/AbstractPanelView.h"

namespace Engine {
class RectTransform;
}

namespace Pelmo::View {

/// What stays behind the menu and its panels while they come and go: their blobs and sounds, the shade that stops
/// touches, and the exit that a touch beside a panel takes.
class OverlayMenuBackground final : public AbstractPanelView {
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;

    void HandleShowMenu();
    void HandleHide(bool force);
    void HandleShowPanel(Kavu::View::ViewType panel);
    void HandleHidePanel(Kavu::View::ViewType panel);
    void HandleExitPressed();
    void SetControls(bool exit, bool blocked);

    Engine::Handle<Engine::Button> _buttonExit;
    Engine::Handle<Engine::SceneObject> _inputBlocked;
    Engine::Handle<Engine::RectTransform> _containerMenuButton;

    Kavu::View::ViewData _startVO;  ///< The run, in a level.

    BOOST_DESCRIBE_CLASS(OverlayMenuBackground, (AbstractPanelView), (), (),
                         (_buttonExit, _inputBlocked, _containerMenuButton))
};

}
