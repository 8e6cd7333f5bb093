#pragma once

#include "framework/view/AbstractView.h"

namespace Engine {
class Button;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::View {

/// A view that comes and goes by the clips of the animation controller on its object.
class AbstractPanelView : public Kavu::View::AbstractView {
protected:
    enum class Clock { Game, Real };

    AnimationController& animation() const;
    /// Each plays the clip, and completes the show or the hide when it ends.
    void ShowWith(std::string_view clip, Clock clock);
    void HideWith(std::string_view clip, Clock clock);

    /// Runs `action` for the clicks that come while this view is active.
    void OnClickWhileActive(Engine::Button& button, std::function<void()> action);

private:
    Engine::Routine RoutinePlay(std::string_view clip, Clock clock, std::function<void()> onComplete);

    BOOST_DESCRIBE_CLASS(AbstractPanelView, (AbstractView), (), (), ())
};

}
