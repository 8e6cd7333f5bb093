/*
 * Bends the player's flight with a force in each fixed step. An approach through the trigger
 * switches the pull on, and OnFixedUpdate both applies it and decides when it ends; after that
 * only another entry can start it again.
 */
#include "elements/launch/AttractorElement.h"

#include "engine/data/Register.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/IGameEnvironment.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"

namespace Pelmo::Game::Elements {
namespace {

using namespace Engine;

/// How far beyond its trigger it keeps hold of the player.
constexpr float kSlack = 1.0f;

}

ENGINE_REGISTER(AttractorElement, "AttractorElement");

void AttractorElement::OnSpawn() {
    _attractorActive = false;
    _trigger->transform().setLocalPosition(Vec2(_triggerX, _triggerY));
    _trigger->setRadius(_triggerRadius);
}

void AttractorElement::SetTheme(const Level::LevelTheme& theme) {
    theme.ApplyToSpriteRenderer(RequireComponent<Renderer>(), Level::ThemeGroup::Bounce);
}

RigidBody* AttractorElement::body() const {
    return environment() && environment()->player() ? environment()->player()->rigidBody() : nullptr;
}

void AttractorElement::TriggerEnter2D(Trigger& /*sender*/, Collider& /*other*/) {
    RigidBody* player = body();
    // The dot product is positive only when the velocity has a part towards the centre, so a
    // player flying away is left alone.
    if (player && glm::dot(player->velocity(), transform().position2D() - player->position()) > 0.0f)
        _attractorActive = true;
}

void AttractorElement::OnFixedUpdate() {
    RigidBody* player = _attractorActive ? body() : nullptr;
    if (!player) return;
    const Vec2 inwards = transform().position2D() - player->position();
    const float distance = glm::length(inwards);
    // With the trigger at (3, 4) and a radius of 1, reach is 6 and the hold ends beyond 7. The
    // test on y keeps the pull only while the centre lies below the player.
    _attractorActive =
        distance <= reach() + kSlack && distance > _centerRadius && inwards.y < 0.0f && !player->IsKinematic();
    if (!_attractorActive) return;
    // The difference of two unit vectors steers rather than speeds up: it is zero when the player
    // already heads for the centre. Flying right with the centre straight below gives (-1, -1).
    player->AddForce((Normalized(inwards) - Normalized(player->velocity())) * _strength * Time::kFixedDeltaTime);
}

}
