#pragma once

#include "framework/view/AbstractView.h"

namespace Pelmo::View {

namespace Components {
class ComponentAchievementNotice;
}

/// Announces an achievement above the map, and closes itself. Shown with a `const AchievementDescriptionVO*`.
class OverlayAchievementNotice final : public Kavu::View::AbstractView {
private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    Engine::Routine RoutineWaitForHide();

    Engine::Handle<Components::ComponentAchievementNotice> _achievementNotice;

    BOOST_DESCRIBE_CLASS(OverlayAchievementNotice, (Kavu::View::AbstractView), (), (), (_achievementNotice))
};

}
