/*
 * Leads from the map's menu to one of three panels. Each button is wired through OpenOnClick,
 * which swaps this overlay for the panel, while OnUpdate watches for presses that should just
 * close the menu.
 */
#include "views/menu/OverlayMenu.h"

#include "engine/core/Input.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "framework/view/UISafeArea.h"
#include "model/AnalyticsController.h"
#include "views/menu/OverlayAbout.h"
#include "views/menu/OverlayAchievements.h"
#include "views/menu/OverlaySettings.h"

namespace Pelmo::View {

using namespace Engine;
using namespace Kavu::View;

ENGINE_REGISTER(OverlayMenu, "Pelmo.View.OverlayMenu");

void OverlayMenu::OnCreate() {
    OpenOnClick(*_buttonAbout, ViewType::Of<OverlayAbout>());
    OpenOnClick(*_buttonAchievements, ViewType::Of<OverlayAchievements>());
    OpenOnClick(*_buttonSettings, ViewType::Of<OverlaySettings>());
    UISafeArea::MoveBelowTopInset(RequireComponent<RectTransform>());
}

void OverlayMenu::OpenOnClick(Button& button, ViewType panel) {
    // The panel type is captured by value, since the handler runs long after this call has
    // returned.
    OnClickWhileActive(button, [this, panel] {
        // In this order, so that the menu controller never sees the menus closed in between.
        OpenOverlay(panel);
        CloseOverlay(this);
    });
}

void OverlayMenu::OnShowStart(const ViewData&) {
    Model::AnalyticsController::instance()->TrackScreen("Menu", "Menu");
    ShowWith("PanelMenuShow", Clock::Game);
}

void OverlayMenu::OnUpdate() {
    const Input& input = Input::instance();
    // A press over an interface element is left to that element; otherwise touching a button would
    // also close the menu here.
    if (IsActive() && input.WasPressed() && !Interface::instance().IsPointerOver(input.position())) CloseOverlay(this);
}

}
