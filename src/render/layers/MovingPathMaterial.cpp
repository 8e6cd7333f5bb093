/*
 * Gives a line its own copy of its material, then sets how often the texture repeats along it and
 * where the pattern starts.
 */
#include "render/layers/MovingPathMaterial.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/LineRenderer.h"

namespace Pelmo::Game {

ENGINE_REGISTER(MovingPathMaterial, "MovingPathMaterial");

namespace {

constexpr float kPatternLength = 8.0f;  ///< World units of a straight path or an arc for one repeat of the texture.
constexpr int kOffsetSteps = 400;
constexpr float kOffsetStep = 0.04f;

}

void MovingPathMaterial::OnWake() {
    auto& line = RequireComponent<Engine::LineRenderer>();
    if (!line.material()) throw Engine::Error("{} needs a line with a material", object().path());
    // Cloned so that the scale and offset set here do not show on other lines with the same
    // material.
    _materialInstance = line.material()->Clone();
    line.setMaterial(_materialInstance.get());
    SetType(_type, 1.0f);
    Randomise();
}

void MovingPathMaterial::SetType(Configurations::Movement type, float distance) {
    _type = type;
    // A straight path of 20 units gets 2.5 repeats; a circle gets one whatever its length.
    const float repeats = type == Configurations::Movement::Circle ? 1.0f : distance / kPatternLength;
    if (_materialInstance) _materialInstance->setMainTextureScale({repeats, 1.0f});
}

void MovingPathMaterial::Randomise() {
    // Shifts the pattern by a random multiple of 0.04 repeats, so that lines alike do not look in
    // step.
    const float offset = static_cast<float>(Engine::Random::Range(0, kOffsetSteps)) * kOffsetStep;
    if (_materialInstance) _materialInstance->setMainTextureOffset({offset, 0.0f});
}

}
