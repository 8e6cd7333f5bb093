/*
 * Gives each moment of play a fixed strength, or for a death one chosen by speed, and sends them
 * all through Play.
 */
#include "game/HapticsController.h"

#include "engine/data/Register.h"
#include "engine/platform/Application.h"

namespace Pelmo::Model {

using Engine::Application;
using enum Engine::HapticImpact;

ENGINE_REGISTER(HapticsController, "Pelmo.Model.HapticsController");

namespace {

constexpr float kMediumDeathSpeed = 6.0f;
constexpr float kHeavyDeathSpeed = 10.5f;

}

bool HapticsController::IsAvailable() const {
    return Application::instance().HasHaptics();
}

void HapticsController::Bounce() const {
    Play(Light);
}

void HapticsController::Died(Engine::Vec2 velocity) const {
    const float speed = glm::length(velocity);
    // Each threshold belongs to the harder tap: a velocity of (3, 4) has speed 5 and is light, (6,
    // 8) has speed 10 and is medium, and 10.5 is already heavy.
    Play(speed < kMediumDeathSpeed ? Light : speed < kHeavyDeathSpeed ? Medium : Heavy);
}

void HapticsController::EnterCheckpoint() const {
    Play(Light);
}

void HapticsController::ExitCheckpoint() const {
    Play(Medium);
}

void HapticsController::ExitFloor() const {
    Play(Medium);
}

void HapticsController::LevelComplete() const {
    Play(Medium);
}

void HapticsController::Play(Engine::HapticImpact impact) const {
    // The check sits here, so callers need not ask first.
    if (IsAvailable()) Application::instance().PlayHaptic(impact);
}

}
