/*
 * Ties a view's show and hide to animation clips: RoutinePlay starts the clip, waits for its
 * length on the chosen clock and then calls the matching completion.
 */
#include "views/menu/AbstractPanelView.h"

#include "engine/ui/Button.h"
#include "framework/animation/AnimationController.h"

namespace Pelmo::View {

AnimationController& AbstractPanelView::animation() const {
    return RequireComponent<AnimationController>();
}

void AbstractPanelView::ShowWith(std::string_view clip, Clock clock) {
    StartRoutine(RoutinePlay(clip, clock, [this] { OnShowComplete(); }));
}

void AbstractPanelView::HideWith(std::string_view clip, Clock clock) {
    StartRoutine(RoutinePlay(clip, clock, [this] { OnHideComplete(); }));
}

Engine::Routine AbstractPanelView::RoutinePlay(std::string_view clip, Clock clock, std::function<void()> onComplete) {
    const float length = animation().Play(clip);
    // Real time lets a clip's wait run out even when game time is stopped.
    co_await (clock == Clock::Real ? Engine::RealSeconds(length) : Engine::Seconds(length));
    onComplete();
}

void AbstractPanelView::OnClickWhileActive(Engine::Button& button, std::function<void()> action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        // Tested at each click, not when the handler is added, so clicks during a show or hide do
        // nothing.
        if (IsActive()) action();
    });
}

}
