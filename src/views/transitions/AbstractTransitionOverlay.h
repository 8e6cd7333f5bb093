#pragma once

#include <optional>

#include "framework/view/ViewController.h"
#include "views/transitions/TransitionVO.h"

namespace Pelmo::View {

/// What the covers have in common: each is shown with a `TransitionVO`, and carries it out once the screen is hidden.
class AbstractTransitionOverlay : public Kavu::View::AbstractView {
protected:
    void TakeRequest(const Kavu::View::ViewData& data);
    bool IsMode(Model::Data::TransitionMode mode) const { return _transition && _transition->mode == mode; }

    /// Puts the cover back on top of the other views whenever this event is raised.
    void StayOnTopAt(Kavu::View::ViewController::ViewEvent& event);
    /// Asks for the new location, if there is one, and closes the cover: at once, or when that location has shown.
    void ChangeLocationAndClose();
    void CloseOthersIfAsked();

    /// Hears of every view that finishes showing while the cover waits.
    virtual void HandleShowComplete(Kavu::View::ViewType view);

    std::optional<Model::Data::TransitionVO> _transition;

private:
    Engine::Handle<Kavu::View::ViewController> _views;  ///< Unlike `controller()`, it outlasts the hiding.

    BOOST_DESCRIBE_CLASS(AbstractTransitionOverlay, (Kavu::View::AbstractView), (), (), ())
};

}
