/*
 * Replays the queued platform events, in order, into the touch list and the flags that the game
 * reads during a frame. Run clears the flags in each input phase and applies changes until one has
 * to wait; that change and those behind it stay queued for the next frame.
 */
#include "engine/core/Input.h"

namespace Engine {

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _anyLanded = _anyMoved = _anyLifted = _pressed = _released = _back = false;
    _wheel = 0.0f;
    // Stopping at the first refusal keeps the order. Down, Move and Up of one finger queued
    // together are shown over three frames, one change in each.
    auto next = _queue.begin();
    while (next != _queue.end() && Apply(*next)) ++next;
    _queue.erase(_queue.begin(), next);
}

bool Input::Apply(const Change& change) {
    const auto touch = std::ranges::find(_touches, change.finger, &Touch::finger);
    const bool isDown = touch != _touches.end();
    const bool isPointer = _held && change.finger == _pointer;
    switch (change.kind) {
        case Kind::Down:
            if (_anyLifted) return false;
            if (isDown) return true;
            _touches.push_back({change.finger, change.position});
            _anyLanded = true;
            // A further finger joins the touches but leaves the pointer alone.
            if (_held) return true;
            _pressed = _held = true;
            _pointer = change.finger;
            _position = change.position;
            return true;
        case Kind::Move:
            // The frame of a press shows where the finger landed.
            if (_anyLanded) return false;
            if (!isDown) return true;
            touch->position = change.position;
            _anyMoved = true;
            if (isPointer) _position = change.position;
            return true;
        case Kind::Up:
            // The last position of a quick flick is seen while the finger is still held.
            if (_anyLanded || _anyMoved) return false;
            if (!isDown) return true;
            _touches.erase(touch);
            _anyLifted = true;
            _released = _released || isPointer;
            _held = _held && !isPointer;
            return true;
        // The first press sets the flag and is consumed; a second in the same frame finds it set
        // and waits.
        case Kind::Back: return !std::exchange(_back, true);
        case Kind::Wheel:
            _wheel += change.notches;
            _wheelPosition = change.position;
            return true;
    }
    return true;
}

}
