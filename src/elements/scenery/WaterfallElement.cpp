/*
 * Passes a waterfall's colours, speed and streak size to its shader, and keeps its sound
 * registered while it is in use. SetTheme signs it up with the sound controller and OnDisable
 * takes it off again.
 */
#include "elements/scenery/WaterfallElement.h"

#include "audio/ElementFamilyAudio.h"
#include "engine/data/Register.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(WaterfallElement, "WaterfallElement");

namespace {

constexpr float kFallSpeed = 4.0f;
constexpr float kStreakLength = 2.5f;
constexpr float kEdgeSway = 0.15f;

}

void WaterfallElement::SetTheme(const Level::LevelTheme& theme) {
    // The shader measures in heights of the fall.
    const float height = transform().localScale().y;
    Engine::PropertyBlock& properties = RequireComponent<Engine::MeshRenderer>().properties();
    properties.SetColor("_Color1", theme.SampleThemeColor(Level::ThemeGroup::Decoration1, 0.0f));
    properties.SetColor("_Color2", theme.SampleThemeColor(Level::ThemeGroup::Decoration1, 1.0f));
    // Dividing by the height keeps the speed equal in world units: a fall 8 high scrolls at 0.5,
    // one 2 high at 2.
    properties.SetFloat("_ScrollSpeed", kFallSpeed / height);
    properties.SetVector("_Data", {kEdgeSway, kStreakLength / height, _samples, _alpha});
    if (const auto sound = Audio::WaterfallAudioController::instance()) sound->Add(this);
}

void WaterfallElement::OnDisable() {
    // Without this the controller would still have the element registered after it was disabled.
    if (const auto sound = Audio::WaterfallAudioController::instance()) sound->Remove(this);
}

}
