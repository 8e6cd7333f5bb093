#pragma once

#include "framework/Singleton.h"
#include "framework/utils/AssetReference.h"

namespace Pelmo::Utils {
class TemplatePool;
}

namespace Pelmo::Game {

/// Bursts a ring of droplets where a creature dies, and clears them away when a run restarts or ends.
class DeathParticleSpawner final : public Kavu::Singleton<DeathParticleSpawner> {
public:
    /// `color` is the droplets' weight in each metaball channel.
    void SpawnAt(Engine::Vec3 position, const Engine::Vec4& color, int count);
    void Cleanup();

private:
    void OnDestroy() override { Cleanup(); }

    AssetReference _template;

    Engine::Handle<Utils::TemplatePool> _pool;  ///< Found at the first burst, and again if a level load has ended it.

    BOOST_DESCRIBE_CLASS(DeathParticleSpawner, (Singleton), (), (), (_template))
};

}
