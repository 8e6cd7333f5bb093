/*
 * Shows a sprite for the length of one animation clip and then hides it. Only the renderer is
 * switched off at the end; the object stays active.
 */
#include "render/particles/CollectableParticles.h"

#include "engine/data/Register.h"
#include "engine/graphics/Renderer.h"
#include "framework/animation/AnimationController.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game {

ENGINE_REGISTER(CollectableParticles, "CollectableParticles");

Engine::Renderer& CollectableParticles::sprite() const {
    return RequireComponent<Engine::Renderer>();
}

void CollectableParticles::SetTheme(const Level::LevelTheme& theme) {
    theme.ApplyToSpriteRenderer(sprite(), Level::ThemeGroup::Collectable);
}

void CollectableParticles::Play(std::string_view clip) {
    object().SetActive(true);
    sprite().setEnabled(true);
    // A call left from an earlier clip would hide the new one too soon: a clip of 1 s restarted
    // after 0.6 s would vanish 0.4 s later.
    CancelCalls("OnComplete");
    CallLater("OnComplete", RequireComponent<AnimationController>().Play(clip, 1.0f), [this] { OnComplete(); });
}

void CollectableParticles::OnComplete() {
    sprite().setEnabled(false);
}

}
