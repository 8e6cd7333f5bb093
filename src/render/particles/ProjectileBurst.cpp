/*
 * Dresses a pooled splash in the level's theme, starts one of two clips at random and books its
 * own release for when the clip is over.
 */
#include "render/particles/ProjectileBurst.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/Renderer.h"
#include "framework/animation/AnimationController.h"
#include "game/level/LevelTheme.h"
#include "model/TemplatePool.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ProjectileBurst, "ProjectileBurst");

void ProjectileBurst::Setup(const Level::LevelTheme& theme, Utils::TemplatePool& pool) {
    _pool = &pool;
    theme.ApplyToSpriteRenderer(RequireComponent<Engine::Renderer>(), Level::ThemeGroup::GrabableSpitter);
    const char* clip = Engine::Random::Value() > 0.5f ? "ProjectileBurst2" : "ProjectileBurst";
    CallLater("Release", RequireComponent<AnimationController>().Play(clip, 1.0f), [this] { Release(); });
}

void ProjectileBurst::Release() {
    // Emptying the handle first makes a second call do nothing, so an early Release and the timed
    // one cannot both return the object, unless Setup has run in between.
    if (Utils::TemplatePool* pool = std::exchange(_pool, nullptr)) pool->Release(&transform());
}

}
