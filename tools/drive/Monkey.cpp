#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/route/Climb.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Interface.h"
#include "game/GameEngine.h"
#include "game/GameInput.h"
#include "game/player/Player.h"

namespace Drive {
namespace {

using Engine::Interface;
using Pelmo::Game::GameEngine;

constexpr int kActsBetweenChecks = 40;
/// After its antics a route often cannot be followed at all, and every rehearsal that a climb allows must fail before
/// that is certain: most of a minute at the climbs' own patience.
constexpr int kPatience = 20;
/// The longest stretch with nothing to press is the intro's swim.
constexpr int kLongestWait = 60 * 60;
constexpr Engine::Int2 kSizes[] = {{540, 960}, {360, 840}, {720, 960}, {1280, 720}, {200, 300}};

bool CanJump() {
    const GameEngine* level = FindRunningLevel();
    return level && !level->IsPaused() && level->player()->CanJump() && !Pelmo::Game::GameInput::IsLocked() &&
           !Interface::instance().IsPointerOver(Engine::Screen::size() / 2.0f);
}

}

Monkey::Monkey(Driver& driver) : _driver(driver), _random(driver.options().seed + driver.frame()) {}

void Monkey::Play(int frames) {
    for (const int start = _driver.frame(); _driver.frame() - start < frames;) {
        for (int i = 0; i < kActsBetweenChecks; ++i) Act();
        ExpectAWayOn();
    }
}

void Monkey::Act() {
    switch (_random.Range(0, 16)) {
        case 0: return _driver.Tap(AnyPoint());
        case 1: return _driver.Down(AnyPoint());
        case 2: return _driver.Move(AnyPoint());
        case 3: return _driver.Up();
        case 4: return _driver.Back();
        case 5: return Engine::Screen::FitWindow(kSizes[_random.Range(0, static_cast<int>(std::size(kSizes)))]);
        case 6: return Engine::World::current().NotifyFocus(_random.Value() < 0.5f);
        case 7: return _driver.RunFrame(std::pow(10.0f, _random.Range(-3.0f, 0.0f)));
        case 8:
        case 9:
        case 10: return PressSomething();
        case 11:
        case 12: return JumpOrClimb();
        default: return Idle();
    }
}

void Monkey::PressSomething() {
    const auto targets = Interface::instance().FindPressTargets();
    if (targets.empty()) return;
    // Left to chance it would spend its time in the menus.
    const bool onward = _random.Value() < 0.5f;
    auto target =
        std::ranges::find_if(targets, [](const auto& any) { return any.name == "Play" || any.name == "Resume"; });
    if (!onward || target == targets.end())
        target = targets.begin() + _random.Range(0, static_cast<int>(targets.size()));
    _driver.Tap(target->position / Engine::Screen::size());
}

void Monkey::JumpOrClimb() {
    _driver.Up();
    if (!CanJump()) return;
    try {
        if (_random.Value() < 0.85f) {
            const float angle = _random.Range(20.0f, 160.0f);
            return Sling(_driver, angle, _random.Range(0.4f, 1.0f));
        }
        Climb(
            _driver, [this] { return _random.Value() < 0.03f; }, kPatience);
    } catch (const Engine::Error&) {
        // It has strayed from the route, or the level ended under its finger. Neither is the game's fault.
    }
}

void Monkey::Idle() {
    _driver.Wait(_random.Range(1, 45));
}

void Monkey::ExpectAWayOn() {
    _driver.Up();
    const bool found =
        _driver.WaitUntil([] { return CanJump() || !Interface::instance().FindPressTargets().empty(); }, kLongestWait);
    if (!found) throw Engine::Error("at frame {} there is nothing to press and no jump to make", _driver.frame());
}

Engine::Vec2 Monkey::AnyPoint() {
    const float x = _random.Value();
    return {x, _random.Value()};
}

}
