/*
 * Takes a notice through appearing, waiting and leaving. The flag set in `Show` is cleared in
 * `ForceHide`, and calls in between are dropped rather than queued.
 */
#include "views/components/ComponentAchievementNotice.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/animation/AnimationController.h"
#include "model/data/AchievementDescriptionVO.h"

namespace Pelmo::View::Components {
namespace {

constexpr float kShowTime = 4.0f;

}

ENGINE_REGISTER(ComponentAchievementNotice, "ComponentAchievementNotice");

void ComponentAchievementNotice::Show(const Model::Data::AchievementDescriptionVO& description) {
    // Tests and sets the flag in one step.
    if (std::exchange(_isShowing, true)) return;
    object().SetActive(true);
    _textTitle->setText(description.title().ToString());
    _imageIcon->setSprite(description.icon());
    _animationBackground->Play("PanelAchievementNoticeBackgroundShow");
    _animationContent->Play("PanelAchievementNoticeContentShow");
    Audio::SFXController::instance()->Play("NotifyAchievement");
    StartRoutine(RoutineHide());
}

void ComponentAchievementNotice::ForceHide() {
    _isShowing = false;
    object().SetActive(false);
}

// The wait begins with `Show`, so the entry clips count towards the four seconds. At the end only
// the background's clip is awaited; the object is then switched off, whether or not the content's
// clip has finished.
Engine::Routine ComponentAchievementNotice::RoutineHide() {
    co_await Engine::RealSeconds(kShowTime);
    Audio::SFXController::instance()->Play("NotifyOut");
    _animationContent->Play("PanelAchievementNoticeContentHide");
    co_await Engine::RealSeconds(_animationBackground->Play("PanelAchievementNoticeBackgroundHide"));
    ForceHide();
}

}
