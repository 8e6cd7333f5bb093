#pragma once

#include "views/menu/AbstractPanelView.h"

namespace Pelmo::View {

/// The main menu of the map: the way to the achievements, the settings and the about panel. A touch beside it closes
/// it.
class OverlayMenu final : public AbstractPanelView {
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override { HideWith("PanelMenuHide", Clock::Game); }
    void OnUpdate() override;
    void OpenOnClick(Engine::Button& button, Kavu::View::ViewType panel);

    Engine::Handle<Engine::Button> _buttonAbout;
    Engine::Handle<Engine::Button> _buttonAchievements;
    Engine::Handle<Engine::Button> _buttonSettings;

    BOOST_DESCRIBE_CLASS(OverlayMenu, (AbstractPanelView), (), (), (_buttonAbout, _buttonAchievements, _buttonSettings))
};

}
