#pragma once

#include "framework/Singleton.h"
#include "framework/view/ViewType.h"

namespace Kavu::View {
class ViewController;
}

namespace Pelmo::Model {

/// Knows how deep in the menus the player is, from the views that show and hide. It blends the music to match, tells
/// the menu's overlays, and turns the back key into an event. In a level the pause overlay is the menu.
class MenuController final : public Kavu::Singleton<MenuController> {
public:
    enum class State { Hidden, Menu, Panel };
    using PanelEvent = Engine::Event<Kavu::View::ViewType>;

    State state() const { return _state; }
    /// None unless the state is `Panel`.
    Kavu::View::ViewType currentPanel() const { return _currentPanel; }
    bool IsInGame() const;

    void ToggleButtonVisible(bool visible, bool force) { EventToggleVisible(visible, force); }
    void ResetToHidden();
    /// From all the events below.
    void Unsubscribe(const Engine::Object* listener);

    Engine::Event<> EventBack;
    /// With `force`, what listens jumps to its hidden pose.
    Engine::Event<bool /*force*/> EventHide;
    Engine::Event<bool /*visible*/, bool /*force*/> EventToggleVisible;
    Engine::Event<> EventShowMenu;
    PanelEvent EventShowPanel;
    PanelEvent EventHidePanel;

private:
    void OnWake() override;
    void OnUpdate() override;
    void HandleViewShowStart(Kavu::View::ViewController& sender, Kavu::View::ViewType view,
                             Kavu::View::ViewDisplayMode displayMode);
    void HandleViewHideStart(Kavu::View::ViewController& sender, Kavu::View::ViewType view,
                             Kavu::View::ViewDisplayMode displayMode);
    bool IsMenu(Kavu::View::ViewType view) const;
    bool IsPanel(Kavu::View::ViewType view) const;
    void Enter(State state, Kavu::View::ViewType panel = {});

    State _state = State::Hidden;
    Kavu::View::ViewType _currentPanel;
    Engine::Handle<Kavu::View::ViewController> _views;

    BOOST_DESCRIBE_CLASS(MenuController, (Singleton), (), (), ())
};

}
