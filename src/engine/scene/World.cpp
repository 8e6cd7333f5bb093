/*
 * Owns the systems and drives each frame through its fixed sequence of phases, component callbacks
 * and routines. Systems are kept twice: in order of making, for destruction in reverse, and sorted
 * by `order`, for running.
 */
#include "engine/scene/World.h"

#include "engine/core/Clock.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

World* theWorld = nullptr;

}

World::World(WorldSettings settings) : _settings(settings) {
    if (theWorld) throw Error("There is already a world");
    // Set before the first `Get`, which reaches the world through `current()`.
    theWorld = this;
    // Made first so that they go last.
    Get<Clock>();
    Get<Scenes>();
}

World::~World() {
    NotifyQuit();
    Get<Scenes>().DestroyEverything();
    while (!_systems.empty()) {
        // Taken off both lists before it is destroyed at the end of the loop's body, while the
        // world can still be found.
        const auto last = std::move(_systems.back());
        _systems.pop_back();
        std::erase(_running, last.get());
    }
    theWorld = nullptr;
}

World& World::current() {
    if (!theWorld) throw Error("The engine is not running");
    return *theWorld;
}

bool World::Exists() {
    return theWorld != nullptr;
}

void World::RunFrame(double elapsed) {
    auto& clock = Get<Clock>();
    auto& callbacks = Get<Callbacks>();
    auto& routines = Get<Routines>();

    clock.BeginFrame(elapsed);
    Run(Phase::Input);
    callbacks.StartNew();
    while (clock.NextFixedStep()) {
        callbacks.RunFixedUpdates();
        Run(Phase::Physics);
        routines.ResumeDue(Wait::Kind::FixedStep);
    }
    Run(Phase::Simulated);
    callbacks.RunUpdates();
    routines.ResumeDue(Wait::Kind::Frame);
    Run(Phase::Tweens);
    callbacks.RunLateUpdates();
    Run(Phase::Layout);
    Run(Phase::Draw);
    routines.ResumeDue(Wait::Kind::EndOfFrame);
    Get<Scenes>().DestroyDoomed();
    Run(Phase::Finish);
}

void World::NotifyFocus(bool focused) {
    Get<Scenes>().NotifyFocus(focused);
}

void World::NotifyQuit() {
    // The flag is set before anyone is told, so a handler that calls this again does nothing.
    if (!std::exchange(_quitting, true)) Get<Scenes>().NotifyQuit();
}

System& World::Adopt(std::unique_ptr<System> system) {
    // Among equals, the newcomer goes last.
    _running.insert(std::ranges::upper_bound(_running, system->order(), {}, &System::order), system.get());
    return *_systems.emplace_back(std::move(system));
}

void World::Run(Phase phase) {
    for (std::size_t i = 0; i < _running.size(); ++i) {
        System* system = _running[i];
        Guarded(system, [&] { system->Run(phase); });
        // It may have made a system that sorts before it.
        while (_running[i] != system) ++i;
    }
}

}
