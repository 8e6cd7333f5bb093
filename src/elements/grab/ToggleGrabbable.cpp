/*
 * Keeps an open or closed state in step with the controller's count of grabs. Spawning registers
 * the hold and works out its state from that count; from then on the controller flips it at each
 * counted grab, until disabling removes it.
 */
#include "elements/grab/ToggleGrabbable.h"

#include "elements/grab/ToggleGrabbableController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "render/layers/ThemeRenderer.h"
#include "render/skeleton/SkeletonUtils.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(ToggleGrabbable, "ToggleGrabbable");

void ToggleGrabbable::Toggle() {
    _on = !_on;
    _animation->SetAnimation(0, clip(), false);
}

// An odd count inverts the starting state: a hold that starts open is closed after 3 grabs and
// open after 4. Without a controller it takes its starting state. The clip is held at its end, so
// no opening or closing is seen.
void ToggleGrabbable::ResetToStart() {
    const auto* controller = ToggleGrabbableController::instance();
    _on = _startsOn != (controller && controller->jumpCount() % 2 != 0);
    Skeleton::SkeletonUtils::SampleAndHold(*_animation, clip(), 1.0f, 0);
}

void ToggleGrabbable::SetTheme(const Level::LevelTheme& theme) {
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::ToggleGrabbable);
}

void ToggleGrabbable::OnSpawn() {
    AbstractGrabElement::OnSpawn();
    if (auto* controller = ToggleGrabbableController::instance()) controller->Add(*this);
    SeedRandom();
    _animation->ClearState();
    _animation->transform().setLocalRotation(static_cast<float>(Engine::Random::Range(-180, 180)));
    ResetToStart();
}

void ToggleGrabbable::OnDisable() {
    AbstractGrabElement::OnDisable();
    if (auto* controller = ToggleGrabbableController::instance()) controller->Remove(*this);
}

}
