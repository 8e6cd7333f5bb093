#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/IMetaball.h"

namespace Pelmo::Utils {
class TemplatePool;
}

namespace Pelmo::Game {

/// One droplet of a burst creature: a pooled body, drawn as a metaball, that dries up after ten seconds.
class DeathParticle final : public Engine::Component, public IMetaball {
public:
    void Setup(float radius, const Engine::Vec4& color, Utils::TemplatePool& pool);

    float radius() const override { return _radius; }
    bool active() const override { return _active; }
    Engine::Vec4 color() const override { return _color; }
    Engine::Rect bounds() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float _initialLifetime = 0.3f;  ///< Seconds in which it settles to its lasting size.
    Engine::Curve _initialCurve = Engine::Curve::Linear();
    float _endLifetime = 0.3f;  ///< Seconds in which it shrinks away.
    Engine::Curve _endCurve = Engine::Curve::Linear();

    bool _active = false;
    float _radius = 0.0f;
    Engine::Vec4 _color{0.0f};
    Engine::Handle<Utils::TemplatePool> _pool;
    double _spawnTime = 0.0;
    float _startRadius = 0.0f;

    BOOST_DESCRIBE_CLASS(DeathParticle, (Engine::Component), (), (),
                         (_initialLifetime, _initialCurve, _endLifetime, _endCurve))
};

}
