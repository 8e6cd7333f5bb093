#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Label;
}

namespace Pelmo::View::Components {

/// The clock of a timed challenge, in minutes, seconds and hundredths.
class ComponentLevelTime final : public Engine::Component {
public:
    static constexpr float kTransitionTime = 0.22f;

    bool IsShowing() const { return _isShowing; }
    /// `force` skips the animation.
    void Show(float delay, bool force);
    /// Answers the seconds until it is gone.
    float Hide(bool force);
    void SetTime(int milliseconds);

private:
    Engine::Handle<Engine::Label> _textMinutes;
    Engine::Handle<Engine::Label> _textSeconds;
    Engine::Handle<Engine::Label> _textMilliseconds;
    bool _isShowing = false;

    BOOST_DESCRIBE_CLASS(ComponentLevelTime, (Engine::Component), (), (),
                         (_textMinutes, _textSeconds, _textMilliseconds))
};

}
