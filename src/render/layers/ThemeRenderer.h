#pragma once

#include "engine/scene/Transform.h"
#include "game/level/ThemeGroup.h"

namespace Engine {
class Renderer;
}

namespace Pelmo::Game {

namespace Level {
class LevelTheme;
}

/// Gives one renderer the palette row of a colour group.
class ThemeRenderer final : public Engine::Component {
public:
    void SetTheme(const Level::LevelTheme& theme, Level::ThemeGroup group);

private:
    Engine::Handle<Engine::Renderer> _renderer;  ///< The one on this object when left empty.

    BOOST_DESCRIBE_CLASS(ThemeRenderer, (Component), (), (), (_renderer))
};

}
