/*
 * Follows the view controller's show and hide events through three states: Hidden, Menu and Panel.
 * Each handler accepts a view only if it fits the current state, changes the state, and then
 * raises the event for the menu's overlays. What counts as the menu or a panel depends on whether
 * the current location is the game.
 */
#include "views/menu/MenuController.h"

#include "app/ApplicationController.h"
#include "audio/MusicController.h"
#include "engine/core/Input.h"
#include "engine/data/Register.h"
#include "framework/view/ViewController.h"
#include "views/game/OverlayPaused.h"
#include "views/game/ViewGame.h"
#include "views/menu/OverlayAbout.h"
#include "views/menu/OverlayAchievements.h"
#include "views/menu/OverlayMenu.h"
#include "views/menu/OverlaySettings.h"
#include "views/transitions/OverlayMetaballTransition.h"

namespace Pelmo::Model {

using namespace Kavu::View;
using namespace Pelmo::View;

ENGINE_REGISTER(MenuController, "Pelmo.Model.MenuController");

namespace {

constexpr float kMenuBlendTime = 0.5f;
constexpr float kResumeBlendTime = 1.0f;

}

void MenuController::OnWake() {
    Singleton::OnWake();
    _views = ApplicationController::instance()->viewController();
    _views->EventShowStart.Add(this, &MenuController::HandleViewShowStart);
    _views->EventHideStart.Add(this, &MenuController::HandleViewHideStart);
}

void MenuController::OnUpdate() {
    // Back is swallowed while the transition overlay is open.
    if (Engine::Input::instance().WasBackPressed() && !_views->IsOverlayOpen<OverlayMetaballTransition>()) EventBack();
}

bool MenuController::IsInGame() const {
    return dynamic_cast<ViewGame*>(_views->currentLocation()) != nullptr;
}

// Raises EventHide even if the state was Hidden already. A menu that starts hiding afterwards
// matches neither branch of HandleViewHideStart, so it raises no second event.
void MenuController::ResetToHidden() {
    Enter(State::Hidden);
    EventHide(true);
}

void MenuController::Unsubscribe(const Engine::Object* listener) {
    const auto removeFrom = [listener](auto&... events) { (events.Remove(listener), ...); };
    removeFrom(EventBack, EventHide, EventToggleVisible, EventShowMenu, EventShowPanel, EventHidePanel);
}

void MenuController::HandleViewShowStart(ViewController&, ViewType view, ViewDisplayMode) {
    if (_state == State::Hidden && IsMenu(view)) {
        // The state changes before the event goes out, so listeners that ask for it get the new
        // one.
        Enter(State::Menu);
        auto& music = *Audio::MusicController::instance();
        IsInGame() ? music.TransitionToPaused(kMenuBlendTime) : music.TransitionToMenu(kMenuBlendTime);
        EventShowMenu();
    } else if (_state == State::Menu && IsPanel(view)) {
        Enter(State::Panel, view);
        EventShowPanel(view);
    }
}

void MenuController::HandleViewHideStart(ViewController& sender, ViewType view, ViewDisplayMode) {
    // If another overlay is about to take the menu's place, the state stays Menu.
    if (_state == State::Menu && IsMenu(view) && !sender.targetOverlay()) {
        Enter(State::Hidden);
        // On the way to another location the music is left alone; otherwise it returns to the
        // game's or the map's.
        if (!sender.targetLocation()) {
            auto& music = *Audio::MusicController::instance();
            IsInGame() ? music.TransitionToGame(kResumeBlendTime) : music.TransitionToLevelSelect(kMenuBlendTime);
        }
        EventHide(false);
    } else if (_state == State::Panel && IsPanel(view)) {
        // Closing a panel leads back one step to the menu, not to Hidden.
        Enter(State::Menu);
        EventHidePanel(view);
    }
}

bool MenuController::IsMenu(ViewType view) const {
    return IsInGame() ? view.Is<OverlayPaused>() : view.Is<OverlayMenu>();
}

bool MenuController::IsPanel(ViewType view) const {
    // Settings count as a panel everywhere, the other two only outside a level.
    return view.Is<OverlaySettings>() || (!IsInGame() && (view.Is<OverlayAchievements>() || view.Is<OverlayAbout>()));
}

// Leaving out the panel resets it to the empty type, so none lingers after a return to Menu or
// Hidden.
void MenuController::Enter(State state, ViewType panel) {
    _state = state;
    _currentPanel = panel;
}

}
