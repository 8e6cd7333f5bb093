/*
 * Builds a scrolling list out of the catalogue's descriptions and the results that the game
 * services send back. OnCreate sets up the sheet once; OnShowStart then starts RoutineShow, which
 * asks for the results and plays the opening clip. The request's callback and the routine meet
 * only in _results: the callback fills it, the routine watches it. A quick answer is laid out
 * before the clip starts, a late one after the loader has gone.
 */
#include "views/menu/OverlayAchievements.h"

#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/animation/AnimationController.h"
#include "model/AnalyticsController.h"
#include "model/DataController.h"
#include "model/SocialController.h"
#include "model/data/AchievementDescriptionVO.h"
#include "views/components/ComponentAchievementItem.h"
#include "views/components/ComponentLoader.h"

namespace Pelmo::View {

using namespace Engine;
using namespace Model;
using Kavu::Services::AchievementVO;

ENGINE_REGISTER(OverlayAchievements, "Pelmo.View.OverlayAchievements");

namespace {

/// How far the list scrolls before the fade at its top is at full strength.
constexpr float kFadeInDistance = 30.0f;

/// Of the rectangle, in its parent's space.
float BottomOf(RectTransform& rect) {
    // The placed rectangle counts from the transform's own origin, so the local position is added
    // to reach the parent's space.
    return rect.Place(rect.parentRect()).min().y + rect.transform().localPosition().y;
}

}

void OverlayAchievements::OnCreate() {
    _imageGameServiceIcon->setSprite(_iconGameService);
    _textGameService->setText(_stringGameService.ToString());
    if (!DeviceServices::instance().gameServices().IsAvailable()) HideOpenExternal();
    OnClickWhileActive(*_buttonOpenExternal, [] {
        AnalyticsController::instance()->TrackButton("Achievements");
        SocialController::instance()->ShowAchievementsUI();
    });
    // Both masks start disabled: OnUpdate drives the top one, DisplayAchievements enables the
    // bottom one once there are items.
    _loader->object().SetActive(false);
    _maskTop->setEnabled(false);
    _maskBottom->setEnabled(false);
}

void OverlayAchievements::HideOpenExternal() {
    auto& window = _scroll->RequireComponent<RectTransform>();
    // Kept as far above the button's lower edge as from the sheet's sides, its corners stay clear of the sheet's.
    const float margin = (window.parentRect().width - window.rect().width) / 2.0f;
    // The two edges are comparable only while list and button share a parent. With a margin of 20,
    // the list's bottom at -200 and the button's at -320, drop is -200 + 320 - 20 = 100, which
    // puts the list's bottom at -300.
    const float drop = BottomOf(window) - BottomOf(_buttonOpenExternal->RequireComponent<RectTransform>()) - margin;
    window.SetOffsets(window.offsetMin() - Vec2(0.0f, drop), window.offsetMax());
    _buttonOpenExternal->object().SetActive(false);
}

void OverlayAchievements::OnShowStart(const Kavu::View::ViewData&) {
    AnalyticsController::instance()->TrackScreen("Achievements", "Menu");
    // Holds the first pose, because the clip itself starts two frames later.
    animation().SampleAndHold("PanelAchievementsShow", 0.0f);
    StartRoutine(RoutineShow());
}

Routine OverlayAchievements::RoutineShow() {
    // The answer may outlive the overlay, so the callback checks a Handle first. An empty list
    // still counts as an answer.
    SocialController::instance()->GetAchievements([self = Handle(this)](const std::vector<AchievementVO>& results) {
        if (self) self->_results = results;
    });
    // A quick answer spares the player a flash of the spinner.
    co_await NextFrame();
    co_await NextFrame();
    _results ? DisplayAchievements() : _loader->Loop();

    co_await Seconds(animation().Play("PanelAchievementsShow"));
    OnShowComplete();
    // Without the loader the list is already built; going on would instantiate its items twice.
    if (!_loader->IsShowing()) co_return;
    while (!_results) co_await NextFrame();
    _loader->Hide([this] { DisplayAchievements(); });
}

void OverlayAchievements::OnHideStart() {
    // Stops a show that is still waiting, so it can't complete after the hide has begun.
    StopAllRoutines();
    _results.reset();
    HideWith("PanelAchievementsHide", Clock::Game);
}

void OverlayAchievements::DisplayAchievements() {
    if (!_results) return;
    const DataController& catalogue = *DataController::instance();
    for (int i = 0; i < catalogue.GetAchievementsCount(); ++i) {
        const Data::AchievementDescriptionVO& description = *catalogue.GetAchievementAt(i);
        // The catalogue sets order and number. An achievement without a result gets an
        // AchievementVO holding just its id.
        const auto result = std::ranges::find(*_results, description.id(), &AchievementVO::id);
        Instantiate(*_templateAchievement, &_containerAchievements->transform())
            .RequireComponent<Components::ComponentAchievementItem>()
            .Setup(i, result != _results->end() ? *result : AchievementVO{description.id()}, description);
    }
    RebuildLayout(_containerAchievements->transform());
    _scroll->setVerticalPosition(1.0f);
    _maskBottom->setEnabled(true);
}

void OverlayAchievements::OnUpdate() {
    // At the top the position is 1 and alpha 0. In a container 600 high, position 0.98 gives 600 *
    // 0.02 / 30 = 0.4.
    const float alpha = _containerAchievements->rect().height * (1.0f - _scroll->verticalPosition()) / kFadeInDistance;
    _maskTop->setEnabled(alpha > 0.0f);
    _maskTop->setAlpha(Clamp01(alpha));
}

}
