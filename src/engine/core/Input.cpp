#include "engine/core/Input.h"

namespace Engine {

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _pressed = _moved = _released = _back = false;
    auto next = _queue.begin();
    while (next != _queue.end() && Apply(*next)) ++next;
    _queue.erase(_queue.begin(), next);
}

bool Input::Apply(const Change& change) {
    switch (change.kind) {
        case Kind::Down:
            if (_released) return false;
            if (_held) return true;
            _pressed = _held = true;
            _position = change.position;
            return true;
        case Kind::Move:
            // The frame of a press shows where the finger landed.
            if (_pressed) return false;
            if (_held) _position = change.position;
            _moved = _held;
            return true;
        case Kind::Up:
            // The last position of a quick flick is seen while the finger is still held.
            if (_pressed || _moved) return false;
            _released = _released || _held;
            _held = false;
            return true;
        case Kind::Back: return !std::exchange(_back, true);
    }
    return true;
}

}
