/*
 * Lends out pooled objects found by their template references and takes them back. Spawning goes
 * through PoolOf, which needs the pool manager, while returning goes through ExistingPoolOf, which
 * copes without it. Balls and bursts are handed their pool at setup; particles and eyes are not,
 * so whoever borrows one has to give it back through Release.
 */
#include "elements/hazards/ProjectileController.h"

#include "elements/hazards/AbstractProjectile.h"
#include "engine/data/Register.h"
#include "game/GameEngine.h"
#include "game/GameSettings.h"
#include "model/TemplatePoolManager.h"
#include "render/eyes/BloaterEyeball.h"
#include "render/particles/CollectableParticles.h"
#include "render/particles/ProjectileBurst.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ProjectileController, "Pelmo.Game.ProjectileController");

using Engine::Transform;
using Engine::Vec3;

namespace {

Utils::TemplatePool& PoolOf(const AssetReference& reference) {
    return Utils::TemplatePoolManager::instance()->GetPool(reference);
}

/// Elements hand things back while they are torn down, when the pools may already have gone.
Utils::TemplatePool* ExistingPoolOf(const AssetReference& reference) {
    // A missing manager and a missing pool both come out as null, so callers have one test to
    // make.
    const auto pools = Utils::TemplatePoolManager::existing();
    return pools ? pools->FindPool(reference.assetName) : nullptr;
}

// Setup is called through the base class, so one path serves both kinds of ball. The template has
// to carry an AbstractProjectile.
void Launch(const AssetReference& reference, const Shot& shot, float speed) {
    Utils::TemplatePool& pool = PoolOf(reference);
    pool.Allocate(shot.position, shot.rotation, nullptr)
        .RequireComponent<AbstractProjectile>()
        .Setup(pool, shot, speed);
}

}

void ProjectileController::SpawnDeath(const Shot& shot) {
    // The speed is read at each shot, so a changed setting applies from the next ball on.
    Launch(_templateDeath, shot, shot.engine.settings()->spitBallSpeed);
}

void ProjectileController::SpawnGrabbable(const Shot& shot) {
    Launch(_templateGrabbable, shot, shot.engine.settings()->grabBallSpeed);
}

ProjectileBurst& ProjectileController::SpawnProjectileBurst(const Level::LevelTheme& theme, Vec3 position,
                                                            float rotation) {
    Utils::TemplatePool& pool = PoolOf(_templateProjectileBurst);
    auto& burst = pool.Allocate(position, rotation, nullptr).RequireComponent<ProjectileBurst>();
    // The burst gets its pool here, so a caller may ignore the returned reference, as
    // GrabbableProjectile does.
    burst.Setup(theme, pool);
    return burst;
}

CollectableParticles& ProjectileController::SpawnCollectableParticles(Transform* parent, Vec3 position,
                                                                      float rotation) {
    Utils::TemplatePool& pool = PoolOf(_templateCollectableParticles);
    return pool.Allocate(position, rotation, parent).RequireComponent<CollectableParticles>();
}

BloaterEyeball& ProjectileController::SpawnBloaterEye(Transform* parent, Vec3 position, float rotation) {
    return PoolOf(_templateBloaterEye).Allocate(position, rotation, parent).RequireComponent<BloaterEyeball>();
}

void ProjectileController::Release(CollectableParticles& particles) {
    // The pool is looked up by this controller's own template, so only particles spawned here
    // belong in this call. With no pool left, it does nothing.
    if (auto* pool = ExistingPoolOf(_templateCollectableParticles)) pool->Release(&particles.transform());
}

void ProjectileController::Release(BloaterEyeball& eye) {
    if (auto* pool = ExistingPoolOf(_templateBloaterEye)) pool->Release(&eye.transform());
}

void ProjectileController::ReleaseAll() {
    // The other two templates are left out because their objects have holders, who would be left
    // with a reference to something already back in its pool. A new template that a reset should
    // collect has to be added to this list.
    for (const AssetReference* reference : {&_templateDeath, &_templateGrabbable, &_templateProjectileBurst}) {
        if (auto* pool = ExistingPoolOf(*reference)) pool->ReleaseAll();
    }
}

}
