/*
 * Listens to the player's grabs and flips every tracked toggle together. The toggles add and
 * remove themselves, and one that spawns late reads the count to fall in with the rest.
 */
#include "elements/grab/ToggleGrabbableController.h"

#include "audio/GameAudioController.h"
#include "elements/grab/ToggleGrabbable.h"
#include "engine/data/Register.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"

namespace Pelmo::Game {
namespace {

constexpr float kHearingRange = 2.0f;
constexpr float kHearingFalloff = 4.0f;

}

ENGINE_REGISTER(ToggleGrabbableController, "ToggleGrabbableController");

// Adding twice has no effect; a second entry would flip the toggle twice per grab and leave it
// unchanged.
void ToggleGrabbableController::Add(Elements::ToggleGrabbable& point) {
    if (std::ranges::find(_tracking, &point) == _tracking.end()) _tracking.push_back(&point);
}

void ToggleGrabbableController::Remove(Elements::ToggleGrabbable& point) {
    std::erase(_tracking, &point);
}

void ToggleGrabbableController::ResetAll() {
    // The count has to be cleared first, since each toggle reads it back while resetting.
    _jumpCount = 0;
    for (Elements::ToggleGrabbable* point : _tracking) point->ResetToStart();
}

void ToggleGrabbableController::OnStart() {
    // From the creature's object: its own accessor is empty when the creature could not wake.
    _player->RequireComponent<Jumper>().EventGrabbed.Add(this, &ToggleGrabbableController::HandleGrabbed);
}

void ToggleGrabbableController::HandleGrabbed(Jumper& /*sender*/, IGrabbable* point, bool forced) {
    // Taking the same hold again is not a new grab unless it is forced, so it neither counts nor
    // flips anything.
    if (point == _lastGrab && !forced) return;
    _lastGrab = point;
    ++_jumpCount;

    const auto audio = Audio::GameAudioController::instance();
    float volume = 0.0f;
    for (Elements::ToggleGrabbable* toggle : _tracking) {
        const Engine::Vec2 position = toggle->transform().position2D();
        if (audio) volume = std::max(volume, audio->GetVolumeAtPosition(position, kHearingRange, kHearingFalloff));
        toggle->Toggle();
    }
    // One sound stands for all the toggles, at the loudest volume found: with 0.2 and 0.7 it plays
    // once at 0.7. Nothing plays if none can be heard.
    if (volume > 0.0f) Audio::PlaySound("ToggleGrabChange", Audio::SoundGroup::PitchShift, 0.0f, volume);
}

}
