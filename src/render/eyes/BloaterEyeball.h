#pragma once

#include "engine/scene/Transform.h"
#include "game/level/ThemeGroup.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Game {

class ThemeRenderer;
namespace Level {
class LevelTheme;
}

/// One of a bloater's pooled eyes, which looks about at random until it is shut.
class BloaterEyeball final : public Engine::Component {
public:
    void SetTheme(const Level::LevelTheme& theme, Level::ThemeGroup group);
    void Show();
    void Hide();

private:
    Engine::SkeletonAnimation& animation();
    Engine::Routine RoutineLookAround();

    Engine::Handle<ThemeRenderer> _themeRenderer;

    Engine::Handle<Engine::SkeletonAnimation> _animation;
    Engine::RoutineHandle _routineMove;

    BOOST_DESCRIBE_CLASS(BloaterEyeball, (Engine::Component), (), (), (_themeRenderer))
};

}
