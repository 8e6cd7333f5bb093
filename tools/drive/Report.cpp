/*
 * Lays down all the keys of the answer with null or empty values, then lets the view and level
 * helpers fill in what exists at the moment. A reader can therefore rely on the keys whether or
 * not a level runs.
 */
#include "drive/Report.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "framework/view/ViewController.h"
#include "game/GameEngine.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Player.h"

namespace Drive {
namespace {

using Engine::Json;
using Pelmo::Game::GameEngine;

Json Describe(Vec2 point) {
    // Rounded as a double, so that 1.23456 prints as 1.235 without the stray digits of a widened
    // float.
    const auto rounded = [](double value) { return std::round(value * 1000.0) / 1000.0; };
    return {{"x", rounded(point.x)}, {"y", rounded(point.y)}};
}

void AddViews(Json& report) {
    const auto* views = Engine::Scenes::instance().FindComponent<Kavu::View::ViewController>();
    if (!views) return;
    if (const auto* location = views->currentLocation()) report["location"] = location->ToString();
    for (const auto& overlay : views->showingOverlays()) {
        if (overlay) report["overlays"].push_back(overlay->ToString());
    }
}

// Needs an engine whose level and player exist, so Report calls it only with what FindRunningLevel
// gives.
void AddLevel(Json& report, const GameEngine& engine) {
    const Pelmo::Game::Player& player = *engine.player();
    report["level"] = engine.spawner()->level()->name();
    report["player"] = Describe(player.position());
    // Adds to the object stored just above; an assignment would drop x and y.
    report["player"].update({{"dead", player.IsDead()}, {"canJump", player.CanJump()}, {"inExit", player.IsInExit()}});
    for (const auto& element : engine.spawner()->spawned()) {
        // Elements that are not grabbable give null here and are left out.
        if (const auto* hold = dynamic_cast<const Pelmo::Game::IGrabbable*>(element.get()))
            report["grabs"].push_back(Describe(hold->jumpFromPosition()));
    }
}

}

Json Report(const Driver& driver) {
    Json report{{"frame", driver.frame()},   {"errors", driver.errorCount()}, {"location", nullptr},
                {"overlays", Json::array()}, {"buttons", Json::array()},      {"level", nullptr},
                {"player", nullptr},         {"grabs", Json::array()}};
    AddViews(report);
    for (const Engine::PressTarget& target : Engine::Interface::instance().FindPressTargets())
        report["buttons"].push_back(target.name);
    if (const GameEngine* engine = FindRunningLevel()) AddLevel(report, *engine);
    return report;
}

}
