/*
 * Reduces the touches of a frame to one followed finger, kept in a shared state that the static
 * accessors read. Update skips the work while locked, so position and flags freeze together.
 */
#include "game/GameInput.h"

#include "engine/core/Input.h"
#include "engine/graphics/Screen.h"

namespace Pelmo::Game {

using namespace Engine;

namespace {

bool IsClearOfEdges(Vec2 position) {
    // On a screen 1000 pixels wide, a new touch is taken from x 80 to x 920, both included.
    const Vec2 min = Screen::size() * GameInput::kMargin;
    const Vec2 max = Screen::size() * (1.0f - GameInput::kMargin);
    return position.x >= min.x && position.x <= max.x && position.y >= min.y && position.y <= max.y;
}

}

void GameInput::Reset() {
    GameInput& input = state();
    input._hasInput = input._locked = false;
    input._touchID.reset();
}

void GameInput::Update() {
    if (!IsLocked()) state().UpdateTouch();
}

void GameInput::UpdateTouch() {
    const auto touches = Input::instance().touches();
    // Once the followed finger has lifted, no other is taken until the screen is clear.
    if (touches.empty()) _touchID.reset();
    const auto followed = std::ranges::find_if(touches, [this](const Input::Touch& touch) {
        return _touchID ? touch.finger == *_touchID : IsClearOfEdges(touch.position);
    });

    // The old flag tells a new drag from a running one, so the start position is written only on a
    // drag's first frame. After a lift, both positions keep their last values.
    const bool hadInput = std::exchange(_hasInput, followed != touches.end());
    if (!_hasInput) return;
    _touchID = followed->finger;
    _position = followed->position;
    if (!hadInput) _startPosition = _position;
}

}
