#include "views/map/ViewLevelSelect.h"

#include "engine/data/Register.h"
#include "views/menu/MenuController.h"
#include "views/menu/OverlayMenuBackground.h"
#include "views/menu/OverlayMenuButton.h"

namespace Pelmo::View {

ENGINE_REGISTER(ViewLevelSelect, "Pelmo.View.ViewLevelSelect");

void ViewLevelSelect::OnShowStart(const Kavu::View::ViewData&) {
    Model::MenuController::instance()->ResetToHidden();
    OpenOverlay<OverlayMenuBackground>();
    OpenOverlay<OverlayMenuButton>();
    OnShowComplete();
}

void ViewLevelSelect::OnHideStart() {
    CloseOverlay<OverlayMenuBackground>();
    CloseOverlay<OverlayMenuButton>();
    Model::MenuController::instance()->ResetToHidden();
    OnHideComplete();
}

}
