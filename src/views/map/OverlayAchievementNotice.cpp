/*
 * Shows one achievement on its component, then polls until that component has finished and closes
 * the overlay.
 */
#include "views/map/OverlayAchievementNotice.h"

#include "engine/data/Register.h"
#include "model/data/AchievementDescriptionVO.h"
#include "views/components/ComponentAchievementNotice.h"

namespace Pelmo::View {

ENGINE_REGISTER(OverlayAchievementNotice, "Pelmo.View.OverlayAchievementNotice");

void OverlayAchievementNotice::OnCreate() {
    _achievementNotice->ForceHide();
}

void OverlayAchievementNotice::OnShowStart(const Kavu::View::ViewData& data) {
    OnShowComplete();
    // The cast gives a pointer to the stored pointer, so both are tested. If either is null
    // nothing is shown, yet the closing routine still starts.
    const auto* description = std::any_cast<const Model::Data::AchievementDescriptionVO*>(&data);
    if (description && *description) _achievementNotice->Show(**description);
    StartRoutine(RoutineWaitForHide());
}

Engine::Routine OverlayAchievementNotice::RoutineWaitForHide() {
    co_await Engine::Until([this] { return !_achievementNotice->IsShowing(); });
    CloseOverlay(this);
}

}
