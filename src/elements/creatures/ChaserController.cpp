/*
 * Lists the chasers that are on the hunt and raises an event when the first joins or the last
 * drops out. Chasers report through `ChaserUpdated`; each update also drops handles that have gone
 * empty, and every 0.1 s measures the height of the lowest living chaser.
 */
#include "elements/creatures/ChaserController.h"

#include "elements/creatures/ChaserElement.h"
#include "engine/data/Register.h"

namespace Pelmo::Game {
namespace {

using Elements::ChaserElement;

constexpr double kMeasureInterval = 0.1;

}

ENGINE_REGISTER(ChaserController, "ChaserController");

void ChaserController::OnWake() {
    _instance = this;
    _nextMeasureTime = Engine::Time::time() + kMeasureInterval;
}

void ChaserController::OnUpdate() {
    Refresh();
    if (Engine::Time::time() < _nextMeasureTime) return;
    _nextMeasureTime = Engine::Time::time() + kMeasureInterval;
    // Stays at this maximum when no living chaser is on the hunt.
    _minChaserY = Engine::kMaxFloat;
    for (const ChaserElement* chaser : _chasing) {
        if (chaser->IsChasing() && !chaser->IsDead())
            _minChaserY = std::min(_minChaserY, chaser->transform().position().y);
    }
}

// Safe to repeat: a chaser is added only if missing and removed only if listed.
void ChaserController::ChaserUpdated(ChaserElement& chaser) {
    const auto listed = std::ranges::find(_chasing, &chaser, &Engine::Handle<ChaserElement>::get);
    if (chaser.IsChasing() && listed == _chasing.end())
        _chasing.emplace_back(&chaser);
    else if (!chaser.IsChasing() && listed != _chasing.end())
        _chasing.erase(listed);
    Refresh();
}

void ChaserController::Refresh() {
    std::erase_if(_chasing, [](const auto& chaser) { return !chaser; });
    // Unequal means the flag already matches the list. Going from two chasers to one therefore
    // raises no event.
    if (_isChasingPlayer != _chasing.empty()) return;
    _isChasingPlayer = !_isChasingPlayer;
    EventChanged(*this);
}

void ChaserController::DisableAll(float blockY) {
    // Each leaves the list as it falls asleep.
    const std::vector lastToFirst(_chasing.rbegin(), _chasing.rend());
    for (ChaserElement* chaser : lastToFirst) {
        if (chaser) chaser->StopChasing(false, blockY);
    }
}

}
