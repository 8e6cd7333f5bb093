#pragma once

#include <gmock/gmock.h>

#include "framework/view/ViewController.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {

/// The whole application, for tests of the menu and its panels.
class MenuScenario : public Scenario {
protected:
    /// Starts the application, plays the intro if it asks for that, and waits for the menu button.
    void StartToMenuButton();
    /// Leaves the map for the first level, unless a run was resumed, and pauses.
    void PauseInALevel();

    /// Each also waits until no view is showing or hiding.
    void Choose(const std::string& button, std::source_location caller = std::source_location::current());
    void Back();
    void Settle(std::source_location caller = std::source_location::current());

    static Kavu::View::ViewController& views();
    static bool IsOpen(std::string_view overlay) { return views().IsOverlayOpen(Kavu::View::ViewType::Named(overlay)); }
    static bool IsAt(std::string_view location);
    /// The first `T` in an open overlay.
    template <class T>
    static T& Inside(std::string_view overlay) {
        const Engine::Handle view = views().GetOverlay(Kavu::View::ViewType::Named(overlay));
        return *Engine::Handle(view->object().GetComponentInChildren<T>());
    }
    /// What the active labels of the interface say.
    static std::vector<std::string> Texts();
};

}
