#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Image;
class Label;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Model::Data {
class AchievementDescriptionVO;
}

namespace Pelmo::View::Components {

/// A toast that announces an achievement, and leaves by itself. It runs on real time.
class ComponentAchievementNotice final : public Engine::Component {
public:
    bool IsShowing() const { return _isShowing; }
    /// Ignored while it shows another.
    void Show(const Model::Data::AchievementDescriptionVO& description);
    void ForceHide();

private:
    Engine::Routine RoutineHide();

    Engine::Handle<Engine::Label> _textTitle;
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<AnimationController> _animationBackground;
    Engine::Handle<AnimationController> _animationContent;
    bool _isShowing = false;

    BOOST_DESCRIBE_CLASS(ComponentAchievementNotice, (Engine::Component), (), (),
                         (_textTitle, _imageIcon, _animationBackground, _animationContent))
};

}
