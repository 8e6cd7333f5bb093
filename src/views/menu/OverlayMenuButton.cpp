/*
 * Drives the corner button as a small state machine over the menu controller's state. A click and
 * the back event both enter Back, which picks the steps for a level or for the map; those only
 * open and close overlays. The icon and the background follow separately, through the handlers for
 * the controller's events. The run from OnShowStart is kept and passed on to each overlay that
 * needs it.
 */
#include "views/menu/OverlayMenuButton.h"

#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "framework/animation/AnimationController.h"
#include "framework/view/UISafeArea.h"
#include "framework/view/ViewController.h"
#include "game/GameEngine.h"
#include "model/AnalyticsController.h"
#include "model/data/GameStartVO.h"
#include "views/components/MatchWallColor.h"
#include "views/game/OverlayGameLevelGUI.h"
#include "views/game/OverlayPaused.h"
#include "views/game/ViewGame.h"
#include "views/menu/MenuController.h"
#include "views/menu/OverlayAlert.h"
#include "views/menu/OverlayMenu.h"
#include "views/panel/OverlayChallengePanel.h"
#include "views/transitions/OverlayMetaballTransition.h"

namespace Pelmo::View {

using namespace Engine;
using namespace Kavu::View;
using Model::MenuController;
using Model::Data::GameStartVO;

ENGINE_REGISTER(OverlayMenuButton, "Pelmo.View.OverlayMenuButton");

namespace {

constexpr float kScaleTime = 0.25f;
constexpr float kFadeTime = 0.2f;

bool IsInGame() {
    return MenuController::instance()->IsInGame();
}

}

void OverlayMenuButton::OnCreate() {
    OnClickWhileActive(*_buttonMenu, [this] { Back(false); });
    UISafeArea::MoveBelowTopInset(_buttonMenu->RequireComponent<RectTransform>());
    // Any view that starts to show may land above the button, so its place is worked out again
    // each time.
    controller()->EventShowStart.Add(this, [this](ViewController&, ViewType, ViewDisplayMode) { KeepOnTop(); });

    MenuController& menu = *MenuController::instance();
    menu.EventHide.Add(this, &OverlayMenuButton::HandleHide);
    menu.EventToggleVisible.Add(this, &OverlayMenuButton::HandleToggleVisible);
    menu.EventShowMenu.Add(this, [this] { _buttonIconAnimation->Play(OpeningClip()); });
    // The fade out waits 0.2 s and then takes 0.2 s; the fade back below starts at once and
    // returns to the background's own alpha.
    menu.EventShowPanel.Add(this, [this](ViewType) { FadeBackground(0.0f, kFadeTime); });
    menu.EventHidePanel.Add(this, [this](ViewType) { FadeBackground(_buttonBackground->alpha()); });
    // Unlike the click, this event isn't filtered for an active view, hence the check.
    menu.EventBack.Add(this, [this] {
        if (IsActive()) Back(true);
    });

    if (auto* engine = IsInGame() ? Scenes::instance().FindComponent<Game::GameEngine>() : nullptr) {
        engine->EventComplete.Add(this, [this](Game::GameEngine&) { HandleLevelComplete(); });
    }
}

void OverlayMenuButton::OnShowStart(const ViewData& data) {
    _startVO = data;
    const bool paused = IsInGame() && controller()->IsOverlayOpen<OverlayPaused>();
    // If the pause overlay is already open, the icon starts at the clip's end, as the cross;
    // otherwise at its beginning.
    _buttonIconAnimation->SampleAndHold(OpeningClip(), paused ? 1.0f : 0.0f);
    const auto* start = std::any_cast<GameStartVO>(&_startVO);
    // The theme comes from the run, so without a GameStartVO the background is hidden even in a
    // level.
    IsInGame() && start ? _buttonBackground->SetTheme(*start) : _buttonBackground->Hide();
    OnShowComplete();
}

void OverlayMenuButton::OnHideStart() {
    // This event belongs to the view controller, which Unsubscribe on the menu controller doesn't
    // cover.
    controller()->EventShowStart.Remove(this);
    MenuController::instance()->Unsubscribe(this);
    OnHideComplete();
}

void OverlayMenuButton::KeepOnTop() {
    // Views that have hidden stay among the siblings until the frame ends, so counting from the top would not do.
    transform().SetSiblingIndex(std::numeric_limits<int>::max());
    // Taking the smaller index keeps the button below both. From [view, alert, cover, button] the
    // alert at 1 pulls the button to 1, giving [view, button, alert, cover]; the cover, now at 3,
    // leaves it there. Without the minimum it would lift the button back over the alert.
    for (const ViewType above : {ViewType::Of<OverlayAlert>(), ViewType::Of<OverlayMetaballTransition>()}) {
        const AbstractView* view = controller()->GetOverlay(above);
        if (view)
            transform().SetSiblingIndex(std::min(transform().GetSiblingIndex(), view->transform().GetSiblingIndex()));
    }
}

void OverlayMenuButton::Back(bool backButton) {
    // An alert answers the key itself.
    if (controller()->IsOverlayOpen<OverlayAlert>()) return;
    IsInGame() ? BackInGame() : BackOnMap(backButton);
}

// Each press goes one step: from play to pause, from pause to play, from a panel to pause. The
// level's GUI is closed on pausing and opened again on resuming.
void OverlayMenuButton::BackInGame() {
    const MenuController& menu = *MenuController::instance();
    switch (menu.state()) {
        case MenuController::State::Hidden:
            // A pause overlay that is still melting would resume the game behind a new one.
            if (_levelComplete || controller()->IsOverlayOpen<OverlayPaused>()) return;
            CloseOverlay<OverlayGameLevelGUI>();
            OpenOverlay<OverlayPaused>(_startVO);
            break;
        case MenuController::State::Menu:
            if (const auto* start = std::any_cast<GameStartVO>(&_startVO)) ViewGame::TrackScreen(*start);
            CloseOverlay<OverlayPaused>();
            OpenOverlay<OverlayGameLevelGUI>(_startVO);
            break;
        case MenuController::State::Panel:
            CloseOverlay(menu.currentPanel());
            OpenOverlay<OverlayPaused>(_startVO);
            break;
    }
}

void OverlayMenuButton::BackOnMap(bool backButton) {
    const MenuController& menu = *MenuController::instance();
    switch (menu.state()) {
        case MenuController::State::Hidden:
            // The map answers the key itself.
            if (backButton) return;
            CloseOverlay<OverlayChallengePanel>();
            OpenOverlay<OverlayMenu>();
            break;
        case MenuController::State::Menu:
            CloseOverlay<OverlayMenu>();
            // No overlay opens on this step to report its own screen, so the return to the map is
            // tracked here.
            Model::AnalyticsController::instance()->TrackScreen("Level Select", "Level Select");
            break;
        case MenuController::State::Panel:
            CloseOverlay(menu.currentPanel());
            OpenOverlay<OverlayMenu>();
            break;
    }
}

void OverlayMenuButton::HandleToggleVisible(bool visible, bool force) {
    Transform& button = _buttonMenu->transform();
    // Ends a shrink still under way, whose completion would otherwise deactivate a button that has
    // just been shown again.
    Tween::KillAll(&button);
    if (force) {
        button.setLocalScale(1.0f);
        button.object().SetActive(visible);
    } else if (visible) {
        button.object().SetActive(true);
        button.setLocalScale(0.0f);
        Tween::Scale(button, Vec2(1.0f), kScaleTime).SetEase(Ease::OutQuad);
    } else {
        // The button stays active while it shrinks and is switched off only at the end.
        Tween::Scale(button, Vec2(0.0f), kScaleTime).SetEase(Ease::InQuad).OnComplete([&button] {
            button.object().SetActive(false);
        });
    }
}

void OverlayMenuButton::HandleHide(bool force) {
    const char* clip = IsInGame() ? "MenuButtonChangeCloseToPause" : "MenuButtonChangeCloseToBurger";
    if (force) {
        _buttonIconAnimation->SampleAndHold(clip, 1.0f);
    } else {
        _buttonIconAnimation->Play(clip);
    }
    // A restart brings back the button that the end of the level had taken away.
    if (std::exchange(_levelComplete, false)) FadeBackground(_buttonBackground->alpha());
}

void OverlayMenuButton::HandleLevelComplete() {
    // From here on BackInGame ignores presses in the hidden state, so a finished level can't be
    // paused.
    _levelComplete = true;
    FadeBackground(0.0f);
    _buttonIconAnimation->Play("MenuButtonPauseHide");
}

const char* OverlayMenuButton::OpeningClip() const {
    return IsInGame() ? "MenuButtonChangePauseToClose" : "MenuButtonChangeBurgerToClose";
}

void OverlayMenuButton::FadeBackground(float alpha, float delay) {
    // On the map OnShowStart has hidden the background, so there is nothing to fade.
    if (!IsInGame()) return;
    auto& image = _buttonBackground->image();
    // A fade still waiting out its delay would otherwise run against the new one, as when a panel
    // is closed right after it opened.
    Tween::KillAll(&image);
    image.TweenAlpha(alpha, kFadeTime).SetDelay(delay).SetEase(Ease::Linear).SetUnscaled();
}

}
