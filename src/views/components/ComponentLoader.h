#pragma once

#include <functional>

#include "engine/scene/Transform.h"

namespace Pelmo::View::Components {

/// A spinner for a wait of unknown length.
class ComponentLoader final : public Engine::Component {
public:
    bool IsShowing() const { return _isShowing; }

    void Show();
    /// Shows it at once, already turning.
    void Loop();
    /// `onComplete`, which may be empty, is called once it is out of sight.
    void Hide(std::function<void()> onComplete);

private:
    void Appear(std::string_view clip);
    Engine::Routine RoutineHide(std::function<void()> onComplete);

    bool _isShowing = false;

    BOOST_DESCRIBE_CLASS(ComponentLoader, (Engine::Component), (), (), ())
};

}
