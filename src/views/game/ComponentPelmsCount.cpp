/*
 * Takes the panel through a chain of routines: entrance, pulse with the new number, wait, exit.
 * Show stores the numbers and uses _state to choose where to enter the chain. The routines advance
 * _state as they go and end in ForceHide, which resets it to Hidden.
 */
#include "views/game/ComponentPelmsCount.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/ui/Label.h"
#include "framework/animation/AnimationController.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentPelmsCount, "ComponentPelmsCount");

void ComponentPelmsCount::Show(int count, int total) {
    _targetCount = count;
    _total = total;
    object().SetActive(true);
    // The entrance needs no restart, because RoutineWaitAndHide reads _targetCount after it and so
    // picks up the newer number.
    if (_state == State::Showing) return;
    // A panel that is waiting or leaving skips the entrance and gets its full wait again.
    StopAllRoutines();
    StartRoutine(_state == State::Hidden ? RoutineShow() : RoutineWaitAndHide());
}

void ComponentPelmsCount::ForceHide() {
    _state = State::Hidden;
    object().SetActive(false);
}

Engine::Routine ComponentPelmsCount::RoutineShow() {
    _state = State::Showing;
    _textCount->setText(std::to_string(_targetCount - 1));
    _textTotal->setText(std::to_string(_total));
    Audio::SFXController::instance()->Play("NotifyCollectable");
    co_await Engine::RealSeconds(RequireComponent<AnimationController>().Play("PanelLevelPelmsCountShow"));
    co_await RoutineWaitAndHide();
}

Engine::Routine ComponentPelmsCount::RoutineWaitAndHide() {
    auto& animation = RequireComponent<AnimationController>();
    _state = State::Waiting;
    _textCount->setText(std::to_string(_targetCount));
    animation.Play(_targetCount == _total ? "PanelLevelPelmsCountNumberPulseComplete"
                                          : "PanelLevelPelmsCountNumberPulse");
    co_await Engine::RealSeconds(_waitTime);

    Audio::SFXController::instance()->Play("NotifyOut");
    _state = State::Hiding;
    co_await Engine::RealSeconds(animation.Play("PanelLevelPelmsCountHide"));
    ForceHide();
}

}
