#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Label;
}

namespace Pelmo::View::Components {

/// The panel that drops in to count the level's collected creatures, and leaves again. It runs on real time.
class ComponentPelmsCount final : public Engine::Component {
public:
    enum class State { Hidden, Showing, Waiting, Hiding };

    State state() const { return _state; }
    /// It comes in with one less than `count`, then counts up.
    void Show(int count, int total);
    void ForceHide();

private:
    Engine::Routine RoutineShow();
    Engine::Routine RoutineWaitAndHide();

    Engine::Handle<Engine::Label> _textCount;
    Engine::Handle<Engine::Label> _textTotal;
    float _waitTime = 2.0f;

    State _state = State::Hidden;
    int _targetCount = 0;
    int _total = 0;

    BOOST_DESCRIBE_CLASS(ComponentPelmsCount, (Engine::Component), (), (), (_textCount, _textTotal, _waitTime))
};

}
