#pragma once

#include "views/menu/AbstractPanelView.h"

namespace Pelmo::View {

namespace Components {
class MatchWallColor;
}

/// The button in the corner: it opens the menu on the map and pauses a level, and then leads back out, one step for
/// each press. The back key does the same.
class OverlayMenuButton final : public AbstractPanelView {
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;

    /// Above everything but a cover or an alert.
    void KeepOnTop();
    void Back(bool backButton);
    void BackInGame();
    void BackOnMap(bool backButton);

    void HandleToggleVisible(bool visible, bool force);
    void HandleHide(bool force);
    void HandleLevelComplete();
    const char* OpeningClip() const;
    void FadeBackground(float alpha, float delay = 0.0f);

    Engine::Handle<Engine::Button> _buttonMenu;
    Engine::Handle<AnimationController> _buttonIconAnimation;
    Engine::Handle<Components::MatchWallColor> _buttonBackground;

    Kavu::View::ViewData _startVO;  ///< The run, in a level.
    bool _levelComplete = false;

    BOOST_DESCRIBE_CLASS(OverlayMenuButton, (AbstractPanelView), (), (),
                         (_buttonMenu, _buttonIconAnimation, _buttonBackground))
};

}
