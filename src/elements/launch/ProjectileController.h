#pragma once

#include "framework/Singleton.h"

namespace Pelmo::Game {

/// Hands out the pooled balls of the spitters, and takes them back.
class ProjectileController final : public Kavu::Singleton<ProjectileController> {
public:
    /// At every reset of the level.
    void ReleaseAll() {}

private:
    BOOST_DESCRIBE_CLASS(ProjectileController, (Singleton), (), (), ())
};

}
