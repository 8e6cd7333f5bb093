/*
 * Works out its reading from stored clock moments, so nothing has to be ticked each frame.
 */
#include "game/GameTimer.h"

#include "engine/core/Time.h"

namespace Pelmo::Game {

namespace Time = Engine::Time;

float GameTimer::time() const {
    // Paused, it reads up to the pause. Started at 10 with offset 2 and paused from 14 to 17, it
    // reads 20 - 10 - 3 + 2 = 9 at 20.
    const double until = _paused ? _pauseStartTime : _running ? Time::time() : _endTime;
    return static_cast<float>(until - _startTime - _pauseTime + _offset);
}

void GameTimer::StartTimer(float offset) {
    _running = true;
    _paused = false;
    _offset = offset;
    Reset();
}

void GameTimer::StopTimer() {
    // A second stop must not move the end.
    if (_running) _endTime = Time::time();
    _running = false;
}

void GameTimer::TogglePause(bool paused) {
    if (_paused == paused || !_running) return;
    _paused = paused;
    if (paused) {
        _pauseStartTime = Time::time();
    } else {
        _pauseTime += Time::time() - _pauseStartTime;
    }
}

void GameTimer::Reset() {
    _startTime = _endTime = _pauseStartTime = Time::time();
    _pauseTime = 0.0;
}

}
