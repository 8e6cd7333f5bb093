#pragma once

namespace Pelmo::Game {

/// A stopwatch on the game clock.
class GameTimer {
public:
    bool IsRunning() const { return _running; }
    bool IsPaused() const { return _paused; }
    float time() const;

    /// It reads `offset` at once.
    void StartTimer(float offset);
    void StopTimer();
    /// Only while it runs.
    void TogglePause(bool paused);
    /// Takes `amount` off the reading.
    void Offset(float amount) { _offset -= amount; }
    /// Back to the offset that it started with. Earlier pauses no longer count.
    void Reset();

private:
    bool _running = false;
    bool _paused = false;
    double _offset = 0.0;
    double _startTime = 0.0;
    double _endTime = 0.0;
    double _pauseStartTime = 0.0;
    double _pauseTime = 0.0;
};

}
