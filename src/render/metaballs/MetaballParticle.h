#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo::Game {

/// A droplet that the floor pool throws up again and again. Its object has a body and a `MetaballCircleDisplay`.
class MetaballParticle final : public Engine::Component {
    void OnStart() override { ScheduleRespawn(); }
    void OnUpdate() override;
    void ScheduleRespawn();
    void Respawn();

    double _respawnTime = 0.0;

    BOOST_DESCRIBE_CLASS(MetaballParticle, (Component), (), (), ())
};

}
