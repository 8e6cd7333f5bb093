/*
 * Reacts to the menu controller's events with a sound, a background clip and the right set of
 * controls. It opens no menu by itself except when the exit is pressed, which closes the current
 * panel and goes back one level. Handlers are added in OnCreate and dropped together in
 * OnHideStart, and the overlay's own show and hide complete at once, since the visible changes
 * follow the events.
 */
#include "views/menu/OverlayMenuBackground.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "framework/animation/AnimationController.h"
#include "framework/view/UISafeArea.h"
#include "views/game/OverlayPaused.h"
#include "views/menu/MenuController.h"
#include "views/menu/OverlayAbout.h"
#include "views/menu/OverlayAchievements.h"
#include "views/menu/OverlayMenu.h"

namespace Pelmo::View {

using namespace Kavu::View;
using Model::MenuController;

ENGINE_REGISTER(OverlayMenuBackground, "Pelmo.View.OverlayMenuBackground");

namespace {

struct PanelClips {
    const char* show;
    const char* hide;
};

// The test for a level comes first: there a panel replaces the pause menu, so one pair of clips
// serves whichever panel it is. On the map, a type that is neither achievements nor about falls
// through to the settings clips.
PanelClips ClipsFor(ViewType panel) {
    if (MenuController::instance()->IsInGame()) {
        return {"PanelMenuBackgroundChangePauseToSettings", "PanelMenuBackgroundChangeSettingsToPause"};
    }
    if (panel.Is<OverlayAchievements>()) {
        return {"PanelMenuBackgroundShowAchievements", "PanelMenuBackgroundHideAchievements"};
    }
    if (panel.Is<OverlayAbout>()) return {"PanelMenuBackgroundShowAbout", "PanelMenuBackgroundHideAbout"};
    return {"PanelMenuBackgroundShowSettings", "PanelMenuBackgroundHideSettings"};
}

void PlaySound(std::string_view key) {
    Audio::SFXController::instance()->Play(key);
}

}

void OverlayMenuBackground::OnCreate() {
    SetControls(false, false);
    // Holds the opening clip at its start, so the background rests in that pose until the menu is
    // shown.
    animation().SampleAndHold("PanelMenuBackgroundShowMenu", 0.0f);
    OnClickWhileActive(*_buttonExit, [this] { HandleExitPressed(); });
    UISafeArea::MoveBelowTopInset(*_containerMenuButton);

    MenuController& menu = *MenuController::instance();
    menu.EventHide.Add(this, &OverlayMenuBackground::HandleHide);
    menu.EventShowMenu.Add(this, &OverlayMenuBackground::HandleShowMenu);
    menu.EventShowPanel.Add(this, &OverlayMenuBackground::HandleShowPanel);
    menu.EventHidePanel.Add(this, &OverlayMenuBackground::HandleHidePanel);
}

void OverlayMenuBackground::OnShowStart(const ViewData& data) {
    // Kept for HandleExitPressed, which must give the run back to the pause overlay.
    _startVO = data;
    OnShowComplete();
}

void OverlayMenuBackground::OnHideStart() {
    MenuController::instance()->Unsubscribe(this);
    OnHideComplete();
}

void OverlayMenuBackground::HandleShowMenu() {
    const bool inGame = MenuController::instance()->IsInGame();
    PlaySound(inGame ? "PauseIn" : "MenuIn");
    SetControls(false, inGame);
    animation().Play(inGame ? "PanelMenuBackgroundShowPause" : "PanelMenuBackgroundShowMenu");
}

void OverlayMenuBackground::HandleHide(bool force) {
    const bool inGame = MenuController::instance()->IsInGame();
    // A forced hide in a level is silent; on the map the sound plays even when forced.
    if (!inGame || !force) PlaySound(inGame ? "PauseOut" : "MenuOut");
    SetControls(false, false);
    const char* clip = inGame ? "PanelMenuBackgroundHidePause" : "PanelMenuBackgroundHideMenu";
    if (force) {
        // Time 1 is the clip's end, so a forced hide lands in the final pose without playing.
        animation().SampleAndHold(clip, 1.0f);
    } else {
        animation().Play(clip);
    }
}

void OverlayMenuBackground::HandleShowPanel(ViewType panel) {
    PlaySound("PanelIn");
    SetControls(true, true);
    animation().Play(ClipsFor(panel).show);
}

void OverlayMenuBackground::HandleHidePanel(ViewType panel) {
    PlaySound("PanelOut");
    // Returns to the controls that HandleShowMenu sets: no exit, and input blocked only in a
    // level.
    SetControls(false, MenuController::instance()->IsInGame());
    animation().Play(ClipsFor(panel).hide);
}

void OverlayMenuBackground::HandleExitPressed() {
    const MenuController& menu = *MenuController::instance();
    CloseOverlay(menu.currentPanel());
    menu.IsInGame() ? OpenOverlay<OverlayPaused>(_startVO) : OpenOverlay<OverlayMenu>();
}

// Three combinations occur: both off when hidden or under the map's menu, only the block under the
// pause menu, and both on under a panel.
void OverlayMenuBackground::SetControls(bool exit, bool blocked) {
    _buttonExit->object().SetActive(exit);
    _inputBlocked->SetActive(blocked);
}

}
