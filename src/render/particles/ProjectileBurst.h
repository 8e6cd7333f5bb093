#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo::Utils {
class TemplatePool;
}

namespace Pelmo::Game {

namespace Level {
class LevelTheme;
}

/// The splash that a ball leaves. It plays once and goes back to its pool.
class ProjectileBurst final : public Engine::Component {
public:
    void Setup(const Level::LevelTheme& theme, Utils::TemplatePool& pool);
    void Release();

private:
    Engine::Handle<Utils::TemplatePool> _pool;

    BOOST_DESCRIBE_CLASS(ProjectileBurst, (Engine::Component), (), (), ())
};

}
