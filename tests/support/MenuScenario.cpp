/*
 * Moves tests through the menus by pressing buttons and waiting for the views to come to rest.
 * Choose, Back and StartToMenuButton rely on Settle, so that the test does not go on while an
 * overlay is still inactive.
 */
#include "support/MenuScenario.h"

#include "app/ApplicationController.h"
#include "engine/ui/Label.h"
#include "model/DataController.h"
#include "model/data/GameStartVO.h"
#include "views/game/ViewGame.h"

namespace Pelmo::Tests {

using namespace Kavu::View;

namespace {

constexpr double kLongestSequence = 90.0;

}

void MenuScenario::StartToMenuButton() {
    StartApplication();
    WaitUntil([] { return IsAt("ViewGame") || IsAt("ViewLevelSelect"); });
    Settle();
    // Start-up may end in a level that shows no menu button yet; climbing leads on to where there
    // is one.
    if (IsAt("ViewGame") && !IsOpen("OverlayMenuButton")) Climb();
    WaitUntil([&] { return driver().CanPress("Menu"); }, kLongestSequence);
    Settle();
}

void MenuScenario::PauseInALevel() {
    if (!IsAt("ViewGame")) {
        // Index 1 passes over the intro, which is index 0.
        const Model::Data::LevelVO* level = Model::DataController::instance()->GetLevelAt(1, false);
        views().ChangeLocation<View::ViewGame>(Model::Data::GameStartVO(level, &level->mainChallenge(), false, false));
        WaitUntil([] { return IsAt("ViewGame"); });
    }
    Choose("Menu");
}

void MenuScenario::Choose(const std::string& button, std::source_location caller) {
    Settle(caller);
    Press(button, caller);
    Settle(caller);
}

void MenuScenario::Back() {
    driver().Back();
    Settle();
}

void MenuScenario::Settle(std::source_location caller) {
    const auto isActive = [](const AbstractView* view) { return view->IsActive(); };
    // With no overlay showing, all_of is true and the wait has nothing to wait for.
    WaitUntil([&] { return std::ranges::all_of(views().showingOverlays(), isActive); }, kLongestSequence, caller);
}

ViewController& MenuScenario::views() {
    return *Engine::Handle(ApplicationController::instance()->viewController());
}

bool MenuScenario::IsAt(std::string_view location) {
    const AbstractView* current = views().currentLocation();
    // A location that is current but not yet active does not count, so waiting for IsAt also waits
    // for it to become active.
    return current && current->IsActive() && current->ToString() == location;
}

std::vector<std::string> MenuScenario::Texts() {
    std::vector<std::string> texts;
    views().viewParent->object().ForEachInChildren<Engine::Label>([&](auto& label) { texts.push_back(label.text()); });
    return texts;
}

}
