#pragma once

#include "framework/Singleton.h"
#include "framework/utils/AssetReference.h"

namespace Pelmo::Game {

class BloaterEyeball;
class CollectableParticles;
class ProjectileBurst;
struct Shot;
namespace Level {
class LevelTheme;
}

/// Hands out the pooled balls of the spitters and the small effects that elements borrow, and takes them back.
class ProjectileController final : public Kavu::Singleton<ProjectileController> {
public:
    void SpawnDeath(const Shot& shot);
    void SpawnGrabbable(const Shot& shot);
    /// It returns to its pool by itself.
    ProjectileBurst& SpawnProjectileBurst(const Level::LevelTheme& theme, Engine::Vec3 position, float rotation);
    CollectableParticles& SpawnCollectableParticles(Engine::Transform* parent, Engine::Vec3 position, float rotation);
    BloaterEyeball& SpawnBloaterEye(Engine::Transform* parent, Engine::Vec3 position, float rotation);

    void Release(CollectableParticles& particles);
    void Release(BloaterEyeball& eye);
    /// At every reset of the level. Eyes and collectable effects stay with the elements that hold them.
    void ReleaseAll();

private:
    AssetReference _templateDeath;
    AssetReference _templateGrabbable;
    AssetReference _templateCollectableParticles;
    AssetReference _templateProjectileBurst;
    AssetReference _templateBloaterEye;

    BOOST_DESCRIBE_CLASS(ProjectileController, (Singleton), (), (),
                         (_templateDeath, _templateGrabbable, _templateCollectableParticles, _templateProjectileBurst,
                          _templateBloaterEye))
};

}
